<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CardOptions</name>
    <message>
        <source>Communication Protocol</source>
        <translation>Kommunikationsprotokoll</translation>
    </message>
    <message>
        <source>Output Termination</source>
        <translation>Ausgangsterminierung</translation>
    </message>
    <message>
        <source>Termination on</source>
        <translation>Terminierung ein</translation>
    </message>
    <message>
        <source>Termination off</source>
        <translation>Terminierung aus</translation>
    </message>
    <message>
        <source>Input Termination</source>
        <translation>Eingangsterminierung</translation>
    </message>
    <message>
        <source>Clock Rate</source>
        <translation>Taktrate</translation>
    </message>
    <message>
        <source>%1 fitted, RS422 open</source>
        <extracomment>%1 is the RS485-A or RS485-B jumper; RS422 and both names are printed on the card</extracomment>
        <translation>%1 gesteckt, RS422 offen</translation>
    </message>
    <message>
        <source>RS422 fitted, %1 open</source>
        <extracomment>%1 is the RS485-A or RS485-B jumper; RS422 and both names are printed on the card</extracomment>
        <translation>RS422 gesteckt, %1 offen</translation>
    </message>
    <message>
        <source>%1 fitted</source>
        <extracomment>%1 is a jumper&apos;s name printed on the card (LDO, LDI)</extracomment>
        <translation>%1 gesteckt</translation>
    </message>
    <message>
        <source>%1 open</source>
        <extracomment>%1 is a jumper&apos;s name printed on the card (LDO, LDI)</extracomment>
        <translation>%1 offen</translation>
    </message>
    <message>
        <source>shunt on X1 (one jumper for both ports)</source>
        <translation>Brücke auf X1 (für beide Schnittstellen)</translation>
    </message>
    <message>
        <source>shunt on X4 (one jumper for both ports)</source>
        <translation>Brücke auf X4 (für beide Schnittstellen)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print the serial ports, the kernel&apos;s view of the card&apos;s ports and how they compare with the recorded jumper choices, and exit.</source>
        <translation>Die seriellen Schnittstellen ausgeben, die Sicht des Kernels auf die Schnittstellen der Karte und ihren Vergleich mit der aufgezeichneten Jumper-Auswahl, dann beenden.</translation>
    </message>
    <message>
        <source>With --ports or --check: print JSON.</source>
        <translation>Mit --ports oder --check: JSON ausgeben.</translation>
    </message>
    <message>
        <source>Compare the card&apos;s ports with the recorded jumper choices; exit status 0 when they match, 1 when something does not, 2 when it cannot tell.</source>
        <translation>Die Schnittstellen der Karte mit der aufgezeichneten Jumper-Auswahl vergleichen; Exit-Status 0 bei Übereinstimmung, 1 bei einer Abweichung, 2, wenn es sich nicht feststellen lässt.</translation>
    </message>
    <message>
        <source>With --ports or --check: read sysfs only, open no port.</source>
        <translation>Mit --ports oder --check: nur sysfs lesen, keine Schnittstelle öffnen.</translation>
    </message>
    <message>
        <source>With --ports or --check: compare with this clock jumper (X1 or X4) instead of the record.</source>
        <translation>Mit --ports oder --check: mit diesem Takt-Jumper (X1 oder X4) statt mit der Aufzeichnung vergleichen.</translation>
    </message>
    <message>
        <source>With --clock: compare with this protocol (rs422 or rs485).</source>
        <translation>Mit --clock: mit diesem Protokoll (rs422 oder rs485) vergleichen.</translation>
    </message>
    <message>
        <source>Set RS-485 mode on &lt;port&gt; (/dev/ttySN) on or off, or show it, and exit.</source>
        <translation>Den RS-485-Modus von &lt;port&gt; (/dev/ttySN) ein- oder ausschalten oder anzeigen, dann beenden.</translation>
    </message>
    <message>
        <source>With --rs485 on: RTS high while sending (default).</source>
        <translation>Mit --rs485 on: RTS high während des Sendens (Standard).</translation>
    </message>
    <message>
        <source>With --rs485 on: RTS high after sending.</source>
        <translation>Mit --rs485 on: RTS high nach dem Senden.</translation>
    </message>
    <message>
        <source>With --rs485 on: RTS delay before sending.</source>
        <translation>Mit --rs485 on: RTS-Verzögerung vor dem Senden.</translation>
    </message>
    <message>
        <source>With --rs485 on: RTS delay after sending.</source>
        <translation>Mit --rs485 on: RTS-Verzögerung nach dem Senden.</translation>
    </message>
    <message>
        <source>Shows how to set the jumpers of the QX-LINK-2 serial card.</source>
        <translation>Zeigt, wie die Jumper der seriellen Karte QX-LINK-2 gesteckt werden.</translation>
    </message>
    <message>
        <source>With --rs485: the port, /dev/ttySN.</source>
        <translation>Mit --rs485: die Schnittstelle, /dev/ttySN.</translation>
    </message>
    <message>
        <source>Write the recorded configuration sheet to &lt;file&gt; as a PDF, or as plain text to standard output when &lt;file&gt; is -, and exit.</source>
        <extracomment>&lt;file&gt; is the option&apos;s value name as the help shows it; keep it as it is.</extracomment>
        <translation>Das aufgezeichnete Konfigurationsblatt als PDF in &lt;file&gt; schreiben, oder als reinen Text auf die Standardausgabe, wenn &lt;file&gt; - ist, dann beenden.</translation>
    </message>
    <message>
        <source>Show the window &lt;factor&gt; times larger (a number from 1 to 4, such as 1.5 or 2): Qt&apos;s scale factor for this program.</source>
        <extracomment>&lt;factor&gt; is the option&apos;s value name as the help shows it; keep it as it is.</extracomment>
        <translation>Das Fenster &lt;factor&gt;-mal größer anzeigen (eine Zahl von 1 bis 4, etwa 1.5 oder 2): der Qt-Skalierungsfaktor für dieses Programm.</translation>
    </message>
    <message>
        <source>--scale needs a number from 1 to 4, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given on the command line.</extracomment>
        <translation>--scale braucht eine Zahl von 1 bis 4, nicht '%1'</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos;.
</source>
        <extracomment>%1 is the program&apos;s name, %2 what is wrong; the second line says how to get help.</extracomment>
        <translation>%1: %2
Weitere Informationen mit '%1 --help'.
</translation>
    </message>
    <message>
        <source>needs a graphical desktop session, but neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <extracomment>Printed after the program&apos;s name and a colon.</extracomment>
        <translation>braucht eine grafische Desktop-Sitzung, aber weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</translation>
    </message>
    <message>
        <source>running on X11 (XWayland) on this Wayland session, so that the option windows open beside their circles; set QT_QPA_PLATFORM=wayland to run natively</source>
        <extracomment>Printed after the program&apos;s name and a colon.</extracomment>
        <translation>läuft in dieser Wayland-Sitzung unter X11 (XWayland), damit sich die Optionsfenster neben ihren Kreisen öffnen; setzen Sie QT_QPA_PLATFORM=wayland, um Wayland direkt zu nutzen</translation>
    </message>
    <message>
        <source>could not set the scale factor</source>
        <translation>der Skalierungsfaktor konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>--sheet goes with none of the port options</source>
        <translation>--sheet ist mit keiner der Schnittstellen-Optionen kombinierbar</translation>
    </message>
    <message>
        <source>%1: %2. Nothing was changed. Without RS-485 support in the driver, the card may switch the direction by itself, or the application must drive RTS.
</source>
        <translation>%1: %2. Es wurde nichts geändert. Ohne RS-485-Unterstützung im Treiber schaltet die Karte die Richtung möglicherweise selbst um, oder die Anwendung muss RTS steuern.
</translation>
    </message>
    <message>
        <source>%1: RS-485 mode unknown: %2
</source>
        <translation>%1: RS-485-Modus unbekannt: %2
</translation>
    </message>
    <message>
        <source>%1: RS-485 %2
</source>
        <translation>%1: RS-485 %2
</translation>
    </message>
    <message>
        <source>%1: RS-485 was %2; the kernel now holds: %3
</source>
        <translation>%1: RS-485 war %2; der Kernel hat jetzt: %3
</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>%1: the kernel did not take the change
</source>
        <translation>%1: der Kernel hat die Änderung nicht übernommen
</translation>
    </message>
    <message>
        <source>--clock and --protocol go together</source>
        <translation>--clock und --protocol gehören zusammen</translation>
    </message>
    <message>
        <source>--clock takes X1 or X4, not &apos;%1&apos;</source>
        <translation>--clock nimmt X1 oder X4, nicht '%1'</translation>
    </message>
    <message>
        <source>--protocol takes rs422 or rs485, not &apos;%1&apos;</source>
        <translation>--protocol nimmt rs422 oder rs485, nicht '%1'</translation>
    </message>
    <message>
        <source>--rs485 takes on, off or show, not &apos;%1&apos;</source>
        <translation>--rs485 nimmt on, off oder show, nicht '%1'</translation>
    </message>
    <message>
        <source>--rts-on-send, --rts-after-send and the delays go with --rs485 on</source>
        <translation>--rts-on-send, --rts-after-send und die Verzögerungen gehören zu --rs485 on</translation>
    </message>
    <message>
        <source>--rts-on-send and --rts-after-send exclude each other</source>
        <translation>--rts-on-send und --rts-after-send schließen einander aus</translation>
    </message>
    <message>
        <source>%1 takes a whole number of milliseconds from 0 to %2, not &apos;%3&apos;</source>
        <translation>%1 nimmt eine ganze Zahl von Millisekunden von 0 bis %2, nicht '%3'</translation>
    </message>
    <message>
        <source>--rs485 needs one port, such as %1/ttyS4</source>
        <translation>--rs485 braucht eine Schnittstelle, etwa %1/ttyS4</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a serial port&apos;s node: only %2/ttyS followed by a number is opened</source>
        <translation>'%1' ist keine Gerätedatei einer seriellen Schnittstelle: geöffnet wird nur %2/ttyS gefolgt von einer Zahl</translation>
    </message>
    <message>
        <source>--rs485 goes with none of --ports, --check, --json, --no-open, --clock and --protocol</source>
        <translation>--rs485 ist mit keiner der Optionen --ports, --check, --json, --no-open, --clock und --protocol kombinierbar</translation>
    </message>
    <message>
        <source>--json, --no-open, --clock and --protocol go with --ports or --check</source>
        <translation>--json, --no-open, --clock und --protocol gehören zu --ports oder --check</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument '%1'</translation>
    </message>
    <message>
        <source>%1: cannot write %2: %3</source>
        <extracomment>--sheet&apos;s failure: %1 the program, %2 the file, %3 why</extracomment>
        <translation>%1: %2 kann nicht geschrieben werden: %3</translation>
    </message>
    <message>
        <source>the sheet</source>
        <translation>das Blatt</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>der Dateiname ist leer</translation>
    </message>
</context>
<context>
    <name>ConfigurationSheet</name>
    <message>
        <source>%1: the page shows %2, %3 was recorded</source>
        <extracomment>%1 the option, %2 the entry the page shows, %3 the recorded entry</extracomment>
        <translation>%1: die Seite zeigt %2, aufgezeichnet wurde %3</translation>
    </message>
    <message>
        <source>jumper: %1</source>
        <extracomment>The jumper to set on the card, by its printed name</extracomment>
        <translation>Jumper: %1</translation>
    </message>
    <message>
        <source>Port %1: set on the card (%2)</source>
        <extracomment>%1 the port&apos;s number, %2 the date and time it was recorded</extracomment>
        <translation>Schnittstelle %1: auf der Karte eingestellt (%2)</translation>
    </message>
    <message>
        <source>Port %1: not yet set</source>
        <translation>Schnittstelle %1: noch nicht eingestellt</translation>
    </message>
    <message>
        <source>%1 configuration sheet</source>
        <extracomment>%1 is the card&apos;s name</extracomment>
        <translation>Konfigurationsblatt %1</translation>
    </message>
    <message>
        <source>Made %1</source>
        <extracomment>%1 is the date and time the sheet was made</extracomment>
        <translation>Erstellt am %1</translation>
    </message>
    <message>
        <source>The page&apos;s choices now:</source>
        <translation>Aktuelle Auswahl auf der Seite:</translation>
    </message>
    <message>
        <source>The page now differs:</source>
        <translation>Die Seite weicht jetzt ab:</translation>
    </message>
    <message>
        <source>After installing the card on Linux</source>
        <translation>Nach dem Einbau der Karte unter Linux</translation>
    </message>
    <message>
        <source>Nothing recorded for this port yet.</source>
        <translation>Für diese Schnittstelle ist noch nichts aufgezeichnet.</translation>
    </message>
    <message>
        <source>Not yet recorded: the page&apos;s choices now.</source>
        <translation>Noch nicht aufgezeichnet: die aktuelle Auswahl auf der Seite.</translation>
    </message>
    <message>
        <source>Option</source>
        <extracomment>The sheet&apos;s table: column headings</extracomment>
        <translation>Option</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Jumper to set</source>
        <translation>Zu steckender Jumper</translation>
    </message>
    <message>
        <source>As set</source>
        <translation>So gesteckt</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <extracomment>A step&apos;s title, marked as a warning</extracomment>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>the PDF could not be drawn</source>
        <translation>das PDF konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>The serial ports could not be listed</source>
        <translation>Die seriellen Schnittstellen konnten nicht aufgelistet werden</translation>
    </message>
</context>
<context>
    <name>HeaderText</name>
    <message>
        <source>%1 Series Settings Program</source>
        <extracomment>The header line over the card page (Tahoma, one line across the window); %1 the card&apos;s name</extracomment>
        <translation>Einstellungsprogramm für die %1-Serie</translation>
    </message>
    <message>
        <source>%1 Settings Program</source>
        <translation>Einstellungsprogramm für %1</translation>
    </message>
    <message>
        <source>No %1 Series Card Found</source>
        <extracomment>The header line when the driver finds no card; %1 the card&apos;s name</extracomment>
        <translation>Keine Karte der %1-Serie gefunden</translation>
    </message>
    <message>
        <source>No %1 Found</source>
        <translation>Keine %1 gefunden</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
        <translation>Dieses Programm hilft Ihnen, die Options-Jumper und Einstellungen dieses Produkts zu konfigurieren. Halten Sie das Produkt bereit, wenn Sie dieses Programm zum ersten Mal verwenden.</translation>
    </message>
    <message>
        <source>{\cf1\fs24\b Yellow circles} provide information on configuring jumpers and switches.</source>
        <extracomment>RTF: keep the group in braces and its control words as they stand (backslash-cf1, backslash-fs24, backslash-b: the words in yellow, bold).</extracomment>
        <translation>{\cf1\fs24\b Gelbe Kreise} erklären, wie Jumper und Schalter eingestellt werden.</translation>
    </message>
    <message>
        <source>{\cf2\fs24\b Blue circles} are informational only. They provide information on standard and optional features of the product family.</source>
        <extracomment>RTF: keep the group in braces and its control words as they stand (backslash-cf2, backslash-fs24, backslash-b: the words in blue, bold).</extracomment>
        <translation>{\cf2\fs24\b Blaue Kreise} dienen nur der Information. Sie beschreiben Standard- und Zusatzmerkmale der Produktfamilie.</translation>
    </message>
    <message>
        <source>{\cf3\fs24\b Red circles} handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the {\cf1 setup circles} (using the same settings) to configure this program, then perform the {\cf3 calibration circles}.</source>
        <extracomment>RTF: keep the three groups in braces and their control words as they stand (the first with backslash-cf3, backslash-fs24, backslash-b: words in red, bold; then backslash-cf1: yellow; backslash-cf3: red).</extracomment>
        <translation>{\cf3\fs24\b Rote Kreise} betreffen die Kalibrierung und Konfigurationen, für die das Gerät tatsächlich angesteuert werden muss. Starten Sie dieses Einstellungsprogramm erneut, sobald die Karte eingebaut ist. Wiederholen Sie die {\cf1 Einrichtungskreise} (mit denselben Einstellungen), um dieses Programm zu konfigurieren, und führen Sie dann die {\cf3 Kalibrierungskreise} aus.</translation>
    </message>
    <message>
        <source>Mouse over the highlight circles to see configuration or information popups for {\cf1 setup}, {\cf2 features}, and {\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
        <extracomment>RTF: keep the three groups in braces and their control words as they stand (backslash-cf1, backslash-cf2, backslash-cf3: words in yellow, blue, red).</extracomment>
        <translation>Zeigen Sie mit der Maus auf die farbigen Kreise, um Hinweisfenster zu {\cf1 Einrichtung}, {\cf2 Merkmalen} und {\cf3 Kalibrierung} zu sehen. Klicken Sie auf einen Kreis, um sein Hinweisfenster anzuheften. Sie können beliebig viele dieser Hinweisfenster, auch alle, gleichzeitig geöffnet lassen.</translation>
    </message>
    <message>
        <source>{\fs32\b Note:} Make sure to set the jumpers for each option group \emdash  the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
        <extracomment>RTF: keep the group in braces and its control words as they stand (backslash-fs32, backslash-b: a large bold word), and backslash-emdash (a long dash; the space after it belongs to the control word, the next one is the text&apos;s).</extracomment>
        <translation>{\fs32\b Hinweis:} Stecken Sie die Jumper für jede Optionsgruppe \emdash  die Konfigurationsoptionen sind für jede Schnittstelle gleich; dieses Programm zeigt die Einrichtung nur einmal, Sie müssen sie aber für jede Optionsgruppe Ihres Geräts vornehmen.</translation>
    </message>
    <message>
        <source>To see a list of %1 cards installed, click &quot;Display %1 Cards Installed&quot; under the File menu.</source>
        <extracomment>%1 is the card&apos;s name. The quoted words are the File menu&apos;s entry: write them as that entry&apos;s translation reads, without its &quot;&amp;&quot;.</extracomment>
        <translation>Eine Liste der installierten %1-Karten erhalten Sie im Menü „Datei“ mit „Installierte %1-Karten anzeigen“.</translation>
    </message>
    <message>
        <source>%1 %2 Series Settings Program</source>
        <extracomment>The help&apos;s title. %1 the company, %2 the card&apos;s name (a series of cards).</extracomment>
        <translation>Einstellungsprogramm für die %2-Serie von %1</translation>
    </message>
    <message>
        <source>%1 %2 Settings Program</source>
        <extracomment>The help&apos;s title. %1 the company, %2 the card&apos;s name.</extracomment>
        <translation>Einstellungsprogramm für %2 von %1</translation>
    </message>
</context>
<context>
    <name>HighlightMenu</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <translation>&amp;Kalibrierung</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
</context>
<context>
    <name>InstallGuidance</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list of ports: %1 all but the last, separated by commas, %2 the last one</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>No port of a PCI serial card found</source>
        <translation>Keine Schnittstelle einer seriellen PCI-Karte gefunden</translation>
    </message>
    <message>
        <source>No serial port (ttyS) is attached to a PCI serial controller (class 0x0700xx). Check that the card is seated and that the kernel found it.
Other serial ports of this machine: %1.</source>
        <translation>Keine serielle Schnittstelle (ttyS) hängt an einem seriellen PCI-Controller (Klasse 0x0700xx). Prüfen Sie, ob die Karte richtig sitzt und der Kernel sie erkannt hat.
Weitere serielle Schnittstellen dieses Rechners: %1.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 belongs to the PCI serial card at %2 (vendor %3, device %4).</source>
        <extracomment>%1 one port, %2 the PCI address, %3 and %4 the vendor and device ids</extracomment>
        <translation>%1 gehört zur seriellen PCI-Karte an %2 (Hersteller %3, Gerät %4).</translation>
    </message>
    <message>
        <source>%1 belong to the PCI serial card at %2 (vendor %3, device %4).</source>
        <extracomment>%1 a list of ports, %2 the PCI address, %3 and %4 the vendor and device ids</extracomment>
        <translation>%1 gehören zur seriellen PCI-Karte an %2 (Hersteller %3, Gerät %4).</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Other serial ports of this machine: %1.</source>
        <translation>Weitere serielle Schnittstellen dieses Rechners: %1.</translation>
    </message>
    <message>
        <source>The card&apos;s ports</source>
        <translation>Die Schnittstellen der Karte</translation>
    </message>
    <message>
        <source>every baud rate is off by a factor of %1</source>
        <translation>jede Baudrate weicht um den Faktor %1 ab</translation>
    </message>
    <message>
        <source>every baud rate is off</source>
        <translation>jede Baudrate weicht ab</translation>
    </message>
    <message>
        <source>Clock Rate not chosen yet</source>
        <translation>Taktrate noch nicht gewählt</translation>
    </message>
    <message>
        <source>Choose X1 or X4 under Clock Rate on the card page to check the clock the kernel assumes for each port.</source>
        <translation>Wählen Sie auf der Kartenseite unter Taktrate X1 oder X4, um den Takt zu prüfen, den der Kernel für jede Schnittstelle annimmt.</translation>
    </message>
    <message>
        <source>%1: clock unknown</source>
        <translation>%1: Takt unbekannt</translation>
    </message>
    <message>
        <source>The clock the kernel assumes for %1 could not be read (its uartclk file is missing or not a number). With the jumper on %2 the UART runs at %3 Hz; set the baud base to match:</source>
        <translation>Der Takt, den der Kernel für %1 annimmt, konnte nicht gelesen werden (die Datei uartclk fehlt oder enthält keine Zahl). Mit dem Jumper auf %2 läuft der UART mit %3 Hz; stellen Sie die Basis-Baudrate passend ein:</translation>
    </message>
    <message>
        <source>%1: clock does not match the %2 jumper</source>
        <translation>%1: Takt passt nicht zum Jumper %2</translation>
    </message>
    <message>
        <source>The kernel assumes %1 Hz (baud base %2) for %3, but with the jumper on %4 the UART runs at %5 Hz (baud base %6): %7. Tell the kernel:</source>
        <translation>Der Kernel nimmt für %3 %1 Hz an (Basis-Baudrate %2), aber mit dem Jumper auf %4 läuft der UART mit %5 Hz (Basis-Baudrate %6): %7. Teilen Sie es dem Kernel mit:</translation>
    </message>
    <message>
        <source>Install setserial</source>
        <translation>setserial installieren</translation>
    </message>
    <message>
        <source>setserial tells the kernel a port&apos;s baud base; it comes in Debian&apos;s setserial package.</source>
        <translation>setserial teilt dem Kernel die Basis-Baudrate einer Schnittstelle mit; es ist im Debian-Paket setserial enthalten.</translation>
    </message>
    <message>
        <source>Clock Rate %1: nothing to do for %2</source>
        <translation>Taktrate %1: für %2 ist nichts zu tun</translation>
    </message>
    <message>
        <source>The kernel already assumes %1 Hz (baud base %2) for %3, as the %4 jumper sets.</source>
        <translation>Der Kernel nimmt für %3 bereits %1 Hz an (Basis-Baudrate %2), wie es der Jumper %4 vorgibt.</translation>
    </message>
    <message>
        <source>setserial lasts until the next start. This udev rule runs it whenever a port of the card appears; install it as %1:
%2</source>
        <translation>setserial wirkt bis zum nächsten Start. Diese udev-Regel führt es aus, sobald eine Schnittstelle der Karte erscheint; installieren Sie sie als %1:
%2</translation>
    </message>
    <message>
        <source>No rule can match %1: the card&apos;s vendor and device IDs could not be read. Run setserial after each start instead.</source>
        <translation>Keine Regel kann %1 erfassen: die Hersteller- und Geräte-IDs der Karte konnten nicht gelesen werden. Führen Sie setserial stattdessen nach jedem Start aus.</translation>
    </message>
    <message>
        <source>Make the baud base permanent</source>
        <translation>Basis-Baudrate dauerhaft einstellen</translation>
    </message>
    <message>
        <source>Make RS-485 mode permanent</source>
        <translation>RS-485-Modus dauerhaft einstellen</translation>
    </message>
    <message>
        <source>RS-485 mode lasts until the next start. This udev rule sets it whenever a port of the card appears; install it as %1:
%2</source>
        <translation>Der RS-485-Modus gilt bis zum nächsten Start. Diese udev-Regel stellt ihn ein, sobald eine Schnittstelle der Karte erscheint; installieren Sie sie als %1:
%2</translation>
    </message>
    <message>
        <source>each of the card&apos;s ports</source>
        <translation>jede Schnittstelle der Karte</translation>
    </message>
    <message>
        <source>Communication Protocol not chosen yet</source>
        <translation>Kommunikationsprotokoll noch nicht gewählt</translation>
    </message>
    <message>
        <source>Choose RS-485 or RS-422 on the card page to see what the protocol needs.</source>
        <translation>Wählen Sie auf der Kartenseite RS-485 oder RS-422, um zu sehen, was das Protokoll erfordert.</translation>
    </message>
    <message>
        <source>RS-422: nothing to set in Linux</source>
        <translation>RS-422: unter Linux nichts einzustellen</translation>
    </message>
    <message>
        <source>RS-422 is a four-wire, full-duplex connection: the transmitter stays on and no software step is needed.</source>
        <translation>RS-422 ist eine Vierdraht-Verbindung im Vollduplex: der Sender bleibt eingeschaltet, und kein Software-Schritt ist nötig.</translation>
    </message>
    <message>
        <source>RS-485: switch the transmitter off when not sending</source>
        <translation>RS-485: Sender abschalten, wenn nicht gesendet wird</translation>
    </message>
    <message>
        <source>RS-485 is a two-wire, half-duplex connection: the transmitter must be off while the port is not sending. Linux configures this per port with the TIOCSRS485 ioctl and a struct serial_rs485 whose flags hold SER_RS485_ENABLED and either SER_RS485_RTS_ON_SEND (RTS high while sending) or SER_RS485_RTS_AFTER_SEND (RTS high after sending), as the line driver needs. This program sets it on %1 (with --rts-after-send where the line driver needs that; write access to the port is enough, as for any program using it). Where the driver has no RS-485 support, TIOCSRS485 fails with ENOTTY; TIOCGRS485 does not tell, as it succeeds there too and reports flags 0 (RS-485 off). Without that support the card may switch the direction itself, or the application must drive RTS.</source>
        <translation>RS-485 ist eine Zweidraht-Verbindung im Halbduplex: der Sender muss abgeschaltet sein, solange die Schnittstelle nicht sendet. Linux stellt dies je Schnittstelle mit dem ioctl TIOCSRS485 und einer struct serial_rs485 ein, deren flags SER_RS485_ENABLED und entweder SER_RS485_RTS_ON_SEND (RTS high während des Sendens) oder SER_RS485_RTS_AFTER_SEND (RTS high nach dem Senden) enthalten, je nachdem, was der Leitungstreiber braucht. Dieses Programm stellt es für %1 ein (mit --rts-after-send, wo der Leitungstreiber das braucht; Schreibzugriff auf die Schnittstelle genügt, wie für jedes Programm, das sie nutzt). Hat der Treiber keine RS-485-Unterstützung, schlägt TIOCSRS485 mit ENOTTY fehl; TIOCGRS485 verrät das nicht, da es auch dort gelingt und flags 0 meldet (RS-485 aus). Ohne diese Unterstützung schaltet die Karte die Richtung möglicherweise selbst um, oder die Anwendung muss RTS steuern.</translation>
    </message>
    <message>
        <source>Access to %1</source>
        <translation>Zugriff auf %1</translation>
    </message>
    <message>
        <source>You cannot open %1 for reading and writing: opening it gives &quot;permission denied&quot;. The device nodes belong to the group %2; add yourself to it, then log out and in again:</source>
        <translation>Sie können %1 nicht zum Lesen und Schreiben öffnen: das Öffnen ergibt „permission denied“. Die Gerätedateien gehören der Gruppe %2; fügen Sie sich dieser Gruppe hinzu, melden Sie sich dann ab und wieder an:</translation>
    </message>
    <message>
        <source>No device node for %1</source>
        <translation>Keine Gerätedatei für %1</translation>
    </message>
    <message>
        <source>The kernel lists %1, but the device folder has no node for it; udev normally makes one when a port appears.</source>
        <translation>Der Kernel führt %1, aber im Geräteordner gibt es keine Gerätedatei dafür; udev legt normalerweise eine an, wenn eine Schnittstelle erscheint.</translation>
    </message>
    <message>
        <source>The kernel lists %1, but the device folder has no node for them; udev normally makes one when a port appears.</source>
        <translation>Der Kernel führt %1, aber im Geräteordner gibt es keine Gerätedateien dafür; udev legt normalerweise eine an, wenn eine Schnittstelle erscheint.</translation>
    </message>
    <message>
        <source>%1: not chosen yet.</source>
        <translation>%1: noch nicht gewählt.</translation>
    </message>
    <message>
        <source>%1 on: %2; hardware only, nothing to set in Linux.</source>
        <extracomment>%1 the option (Output Termination), %2 what its jumpers do</extracomment>
        <translation>%1 ein: %2; nur Hardware, unter Linux nichts einzustellen.</translation>
    </message>
    <message>
        <source>%1 off: %2; hardware only, nothing to set in Linux.</source>
        <extracomment>%1 the option (Output Termination), %2 what its jumpers do</extracomment>
        <translation>%1 aus: %2; nur Hardware, unter Linux nichts einzustellen.</translation>
    </message>
    <message>
        <source>Termination</source>
        <translation>Terminierung</translation>
    </message>
    <message>
        <source>the LDO jumpers terminate the line in RS-485 mode</source>
        <translation>die LDO-Jumper terminieren die Leitung im RS-485-Modus</translation>
    </message>
    <message>
        <source>the LDI jumpers terminate the input in RS-422 mode</source>
        <translation>die LDI-Jumper terminieren den Eingang im RS-422-Modus</translation>
    </message>
    <message>
        <source>%1. Warning: %2</source>
        <extracomment>A step&apos;s heading: %1 its number, %2 its title</extracomment>
        <translation>%1. Warnung: %2</translation>
    </message>
</context>
<context>
    <name>KitAccessibility</name>
    <message>
        <source>jumper</source>
        <extracomment>Spoken name of a jumper drawing without a label</extracomment>
        <translation>Jumper</translation>
    </message>
    <message>
        <source>%1 jumper</source>
        <translation>Jumper %1</translation>
    </message>
</context>
<context>
    <name>KitLayout</name>
    <message>
        <source>The card photograph could not be shown: %1.</source>
        <translation>Das Foto der Karte konnte nicht angezeigt werden: %1.</translation>
    </message>
    <message>
        <source>Setup</source>
        <extracomment>The title of the program&apos;s message boxes</extracomment>
        <translation>Einrichtung</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>&amp;Communication Protocol</source>
        <translation>&amp;Kommunikationsprotokoll</translation>
    </message>
    <message>
        <source>RS-422 jumper</source>
        <translation>RS-422-Jumper</translation>
    </message>
    <message>
        <source>RS485-A jumper near the right edge</source>
        <translation>Jumper RS485-A nahe dem rechten Rand</translation>
    </message>
    <message>
        <source>&amp;Output Termination</source>
        <translation>&amp;Ausgangsterminierung</translation>
    </message>
    <message>
        <source>LDO jumper</source>
        <translation>Jumper LDO</translation>
    </message>
    <message>
        <source>&amp;Input Termination</source>
        <translation>&amp;Eingangsterminierung</translation>
    </message>
    <message>
        <source>LDI jumper</source>
        <translation>Jumper LDI</translation>
    </message>
    <message>
        <source>Clock &amp;Rate</source>
        <translation>&amp;Taktrate</translation>
    </message>
    <message>
        <source>clock jumper (X1 / X4) near the top right</source>
        <translation>Takt-Jumper (X1 / X4) oben rechts</translation>
    </message>
    <message>
        <source>RS485-B jumper near the right edge</source>
        <translation>Jumper RS485-B nahe dem rechten Rand</translation>
    </message>
    <message>
        <source>A crystal oscillator is located on the card. This oscillator permits selection of baud rates up to 115,200 with this jumper in the X1 position. 460,800 (4X UART clock) can be achieved by installing this jumper in the X4 position.</source>
        <translation>Auf der Karte befindet sich ein Quarzoszillator. Mit diesem Jumper in Stellung X1 lassen sich Baudraten bis 115.200 wählen. 460.800 (4-facher UART-Takt) erreichen Sie, wenn Sie diesen Jumper in Stellung X4 stecken.</translation>
    </message>
    <message>
        <source>Set these jumpers to select input port termination in RS-422 mode.</source>
        <translation>Mit diesen Jumpern wählen Sie die Terminierung des Eingangs im RS-422-Modus.</translation>
    </message>
    <message>
        <source>Termination on</source>
        <translation>Terminierung ein</translation>
    </message>
    <message>
        <source>Termination off</source>
        <translation>Terminierung aus</translation>
    </message>
    <message>
        <source>Set these jumpers to select port termination in RS-485 mode.</source>
        <translation>Mit diesen Jumpern wählen Sie die Terminierung der Schnittstelle im RS-485-Modus.</translation>
    </message>
    <message>
        <source>Set one of these jumpers for each port to select whether the port will use the RS-485 or RS-422 protocol. RS-422 is a four-wire connection, and is generally limited to a two nodes. RS-485 is a two-wire half-duplex connection, but allows multiple nodes, making it very flexible.</source>
        <translation>Stecken Sie für jede Schnittstelle einen dieser Jumper, um zu wählen, ob die Schnittstelle das Protokoll RS-485 oder RS-422 verwendet. RS-422 ist eine Vierdraht-Verbindung und in der Regel auf zwei Teilnehmer beschränkt. RS-485 ist eine Zweidraht-Verbindung im Halbduplex, erlaubt aber mehrere Teilnehmer und ist dadurch sehr flexibel.</translation>
    </message>
    <message>
        <source>The RS-485 jumpers are labeled RS485-A and RS485-B, while the RS-422 jumpers are both labeled simply RS422.</source>
        <translation>Die RS-485-Jumper sind mit RS485-A und RS485-B beschriftet, die RS-422-Jumper dagegen beide einfach mit RS422.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>H&amp;ow to use this program</source>
        <translation>&amp;So verwenden Sie dieses Programm</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>&amp;Technischer Support</translation>
    </message>
    <message>
        <source>weekdays from 8:00 a.m. to 5:00 p.m. Pacific Time at (555) 013-2400</source>
        <translation>werktags von 8:00 bis 17:00 Uhr pazifischer Zeit unter (555) 013-2400</translation>
    </message>
</context>
<context>
    <name>PortCheck</name>
    <message>
        <source>%1 is set: a program asking for %2 baud gets %3</source>
        <translation>%1 ist gesetzt: ein Programm, das %2 Baud anfordert, erhält %3</translation>
    </message>
    <message>
        <source>spd_cust is set without a custom divisor</source>
        <translation>spd_cust ist ohne eigenen Teiler gesetzt</translation>
    </message>
    <message>
        <source>an unknown spd_* flag is set</source>
        <translation>ein unbekanntes spd_*-Flag ist gesetzt</translation>
    </message>
    <message>
        <source>Clock Rate not chosen</source>
        <translation>Taktrate nicht gewählt</translation>
    </message>
    <message>
        <source>the kernel</source>
        <translation>der Kernel</translation>
    </message>
    <message>
        <source>sysfs (the port was not opened)</source>
        <translation>sysfs (die Schnittstelle wurde nicht geöffnet)</translation>
    </message>
    <message>
        <source>the clock the kernel assumes could not be read (uartclk)</source>
        <translation>der vom Kernel angenommene Takt konnte nicht gelesen werden (uartclk)</translation>
    </message>
    <message>
        <source>baud base %1 in %2, but the %3 jumper gives %4</source>
        <translation>Basis-Baudrate %1 laut %2, aber der Jumper %3 ergibt %4</translation>
    </message>
    <message>
        <source>baud base %1 as the %2 jumper gives, but %3</source>
        <translation>Basis-Baudrate %1, wie der Jumper %2 sie ergibt, aber %3</translation>
    </message>
    <message>
        <source>baud base %1 in %2, as the %3 jumper gives</source>
        <translation>Basis-Baudrate %1 laut %2, wie der Jumper %3 sie ergibt</translation>
    </message>
    <message>
        <source>Communication Protocol not chosen</source>
        <translation>Kommunikationsprotokoll nicht gewählt</translation>
    </message>
    <message>
        <source>RS-485 mode not read: the port was not opened</source>
        <translation>RS-485-Modus nicht gelesen: die Schnittstelle wurde nicht geöffnet</translation>
    </message>
    <message>
        <source>RS-485 mode unknown: %1</source>
        <translation>RS-485-Modus unbekannt: %1</translation>
    </message>
    <message>
        <source>RS-485 mode is off</source>
        <translation>RS-485-Modus ist aus</translation>
    </message>
    <message>
        <source>RS-485 mode %1</source>
        <translation>RS-485-Modus %1</translation>
    </message>
    <message>
        <source>no recorded choices to compare with</source>
        <translation>keine aufgezeichnete Auswahl zum Vergleich</translation>
    </message>
    <message>
        <source>matches</source>
        <translation>stimmt überein</translation>
    </message>
    <message>
        <source>does not match</source>
        <translation>stimmt nicht überein</translation>
    </message>
    <message>
        <source>cannot tell</source>
        <translation>nicht feststellbar</translation>
    </message>
    <message>
        <source>the serial ports could not be listed: %1</source>
        <translation>die seriellen Schnittstellen konnten nicht aufgelistet werden: %1</translation>
    </message>
    <message>
        <source>no port of a PCI serial card found</source>
        <translation>keine Schnittstelle einer seriellen PCI-Karte gefunden</translation>
    </message>
</context>
<context>
    <name>PortReader</name>
    <message>
        <source>no such node</source>
        <translation>Gerätedatei nicht vorhanden</translation>
    </message>
    <message>
        <source>a link that leads nowhere</source>
        <translation>ein Link, der ins Leere führt</translation>
    </message>
    <message>
        <source>a link to something other than a character device, not followed</source>
        <translation>ein Link auf etwas anderes als ein zeichenorientiertes Gerät, nicht verfolgt</translation>
    </message>
    <message>
        <source>not a character device</source>
        <translation>kein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>only %1/ttyS followed by a number is opened</source>
        <translation>geöffnet wird nur %1/ttyS gefolgt von einer Zahl</translation>
    </message>
    <message>
        <source>permission denied (the node belongs to the group %1)</source>
        <translation>Zugriff verweigert (die Gerätedatei gehört der Gruppe %1)</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>busy: another program holds it open for itself</source>
        <translation>belegt: ein anderes Programm hält sie exklusiv geöffnet</translation>
    </message>
    <message>
        <source>the node vanished</source>
        <translation>die Gerätedatei ist verschwunden</translation>
    </message>
    <message>
        <source>opening it was interrupted</source>
        <translation>das Öffnen wurde unterbrochen</translation>
    </message>
    <message>
        <source>the node is device %1, but sysfs lists the port as %2</source>
        <translation>die Gerätedatei ist Gerät %1, aber sysfs führt die Schnittstelle als %2</translation>
    </message>
    <message>
        <source>not a terminal</source>
        <translation>kein Terminal</translation>
    </message>
    <message>
        <source>not a serial port</source>
        <translation>keine serielle Schnittstelle</translation>
    </message>
    <message>
        <source>the driver does not report an RS-485 mode</source>
        <translation>der Treiber meldet keinen RS-485-Modus</translation>
    </message>
    <message>
        <source>the driver has no RS-485 support (TIOCSRS485: %1)</source>
        <translation>der Treiber hat keine RS-485-Unterstützung (TIOCSRS485: %1)</translation>
    </message>
    <message>
        <source>TIOCSRS485: %1</source>
        <translation>TIOCSRS485: %1</translation>
    </message>
    <message>
        <source>reading the mode back: %1</source>
        <translation>beim Zurücklesen des Modus: %1</translation>
    </message>
</context>
<context>
    <name>PortScanner</name>
    <message>
        <source>%1: not a file</source>
        <translation>%1: keine Datei</translation>
    </message>
    <message>
        <source>%1: leads out of %2, not followed</source>
        <translation>%1: führt aus %2 hinaus, nicht verfolgt</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>RTS unchanged while sending</source>
        <translation>RTS beim Senden unverändert</translation>
    </message>
    <message>
        <source>RTS high while sending</source>
        <translation>RTS high während des Sendens</translation>
    </message>
    <message>
        <source>RTS high after sending</source>
        <translation>RTS high nach dem Senden</translation>
    </message>
    <message>
        <source>on, %1, delays %2 ms before and %3 ms after</source>
        <translation>ein, %1, Verzögerung %2 ms davor und %3 ms danach</translation>
    </message>
</context>
<context>
    <name>PortsReport</name>
    <message>
        <source>Choices: none recorded (mark the ports in the configuration sheet, or give --clock and --protocol)</source>
        <translation>Auswahl: keine aufgezeichnet (markieren Sie die Schnittstellen im Konfigurationsblatt oder geben Sie --clock und --protocol an)</translation>
    </message>
    <message>
        <source>clock not chosen</source>
        <translation>Takt nicht gewählt</translation>
    </message>
    <message>
        <source>protocol not chosen</source>
        <translation>Protokoll nicht gewählt</translation>
    </message>
    <message>
        <source>Choices (%1): %2</source>
        <translation>Auswahl (%1): %2</translation>
    </message>
    <message>
        <source>the configuration sheet&apos;s record</source>
        <translation>Aufzeichnung des Konfigurationsblatts</translation>
    </message>
    <message>
        <source>the command line</source>
        <translation>Befehlszeile</translation>
    </message>
    <message>
        <source>not opened</source>
        <translation>nicht geöffnet</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>nicht gelesen: %1</translation>
    </message>
    <message>
        <source>baud base %1, RS-485 %2</source>
        <translation>Basis-Baudrate %1, RS-485 %2</translation>
    </message>
    <message>
        <source>unknown (%1)</source>
        <translation>unbekannt (%1)</translation>
    </message>
    <message>
        <source>    fix: %1
</source>
        <translation>    Abhilfe: %1
</translation>
    </message>
    <message>
        <source>Result: %1 (%2 %3)
</source>
        <translation>Ergebnis: %1 (%2 %3)
</translation>
    </message>
    <message>
        <source>the motherboard (legacy)</source>
        <translation>die Hauptplatine (Legacy)</translation>
    </message>
    <message>
        <source>PCI %1 (%2:%3, class %4)</source>
        <translation>PCI %1 (%2:%3, Klasse %4)</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>The serial ports could not be listed: %1
</source>
        <translation>Die seriellen Schnittstellen konnten nicht aufgelistet werden: %1
</translation>
    </message>
    <message>
        <source>  kernel: %1
</source>
        <translation>  Kernel: %1
</translation>
    </message>
    <message>
        <source>  not read: %1
</source>
        <translation>  nicht gelesen: %1
</translation>
    </message>
    <message>
        <source>No serial port with a UART found.
</source>
        <translation>Keine serielle Schnittstelle mit UART gefunden.
</translation>
    </message>
    <message>
        <source>--check exits with</source>
        <translation>--check endet mit</translation>
    </message>
    <message>
        <source>exit status</source>
        <translation>Exit-Status</translation>
    </message>
    <message>
        <source>port %1: %2 %3</source>
        <extracomment>One port&apos;s choices: %1 the port&apos;s number, %2 the clock, %3 the protocol</extracomment>
        <translation>Schnittstelle %1: %2 %3</translation>
    </message>
    <message>
        <source>%1 %2 (the card&apos;s port %3), on %4; clock %5 Hz, baud base %6; group %7, access %8
</source>
        <extracomment>%1 the port, %2 its device node, %3 its number on the card, %4 what it is attached to, %5 the UART&apos;s clock, %6 the baud base, %7 the node&apos;s group, %8 the access</extracomment>
        <translation>%1 %2 (Schnittstelle %3 der Karte), an %4; Takt %5 Hz, Basis-Baudrate %6; Gruppe %7, Zugriff %8
</translation>
    </message>
    <message>
        <source>%1 %2, on %3; clock %4 Hz, baud base %5; group %6, access %7
</source>
        <extracomment>%1 the port, %2 its device node, %3 what it is attached to, %4 the UART&apos;s clock, %5 the baud base, %6 the node&apos;s group, %7 the access</extracomment>
        <translation>%1 %2, an %3; Takt %4 Hz, Basis-Baudrate %5; Gruppe %6, Zugriff %7
</translation>
    </message>
</context>
<context>
    <name>ReadableForms</name>
    <message>
        <source>en</source>
        <extracomment>Not shown: the locale, as a language code, whose forms numbers and dates take where the program writes them for people. Write this catalogue&apos;s language (de, fr, es).</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm</source>
        <extracomment>The form of a date and time of day (Qt&apos;s date format: dd day, MM month, yyyy year, HH hour, mm minute); the numbers only, in the order and with the separators usual in this language.</extracomment>
        <translation>dd.MM.yyyy HH:mm</translation>
    </message>
</context>
<context>
    <name>SheetRecord</name>
    <message>
        <source>it is damaged (%1)</source>
        <translation>sie ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>it ends within a line</source>
        <translation>sie endet mitten in einer Zeile</translation>
    </message>
    <message>
        <source>line %1 repeats a section</source>
        <translation>Zeile %1 wiederholt einen Abschnitt</translation>
    </message>
    <message>
        <source>it is not a settings file this program wrote (line %1)</source>
        <translation>sie ist keine Einstellungsdatei dieses Programms (Zeile %1)</translation>
    </message>
    <message>
        <source>it holds values this program never writes (line %1)</source>
        <translation>sie enthält Werte, die dieses Programm nie schreibt (Zeile %1)</translation>
    </message>
    <message>
        <source>line %1 repeats an entry</source>
        <translation>Zeile %1 wiederholt einen Eintrag</translation>
    </message>
    <message>
        <source>it holds entries this program never writes (line %1)</source>
        <translation>sie enthält Einträge, die dieses Programm nie schreibt (Zeile %1)</translation>
    </message>
    <message>
        <source>port %1&apos;s choices are missing</source>
        <translation>die Auswahl für Schnittstelle %1 fehlt</translation>
    </message>
    <message>
        <source>port %1 has no choices</source>
        <translation>Schnittstelle %1 hat keine Auswahl</translation>
    </message>
    <message>
        <source>port %1&apos;s choice %2 is incomplete</source>
        <translation>die Auswahl %2 für Schnittstelle %1 ist unvollständig</translation>
    </message>
    <message>
        <source>port %1&apos;s choice %2 is not one of this card&apos;s</source>
        <translation>die Auswahl %2 für Schnittstelle %1 gehört nicht zu dieser Karte</translation>
    </message>
    <message>
        <source>port %1 is missing</source>
        <translation>Schnittstelle %1 fehlt</translation>
    </message>
    <message>
        <source>port %1&apos;s mark is missing</source>
        <translation>die Markierung für Schnittstelle %1 fehlt</translation>
    </message>
    <message>
        <source>port %1&apos;s mark reads &quot;%2&quot;</source>
        <translation>die Markierung für Schnittstelle %1 lautet „%2“</translation>
    </message>
    <message>
        <source>port %1&apos;s date is missing</source>
        <translation>das Datum für Schnittstelle %1 fehlt</translation>
    </message>
    <message>
        <source>port %1&apos;s date reads &quot;%2&quot;</source>
        <translation>das Datum für Schnittstelle %1 lautet „%2“</translation>
    </message>
    <message>
        <source>it holds no record of this program</source>
        <translation>sie enthält keine Aufzeichnung dieses Programms</translation>
    </message>
    <message>
        <source>it was written by a newer version of this program (format %1)</source>
        <translation>sie wurde von einer neueren Version dieses Programms geschrieben (Format %1)</translation>
    </message>
    <message>
        <source>it holds sections this program never writes (line %1)</source>
        <translation>sie enthält Abschnitte, die dieses Programm nie schreibt (Zeile %1)</translation>
    </message>
    <message>
        <source>its permissions could not be kept: %1</source>
        <translation>ihre Zugriffsrechte konnten nicht beibehalten werden: %1</translation>
    </message>
    <message>
        <source>writing failed: %1</source>
        <translation>Schreiben fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>writing to the disk failed: %1</source>
        <translation>Schreiben auf den Datenträger fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>its folder could not be opened: %1</source>
        <translation>ihr Ordner konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>its folder could not be written to the disk: %1</source>
        <translation>ihr Ordner konnte nicht auf den Datenträger geschrieben werden: %1</translation>
    </message>
    <message>
        <source>its folder could not be closed: %1</source>
        <translation>ihr Ordner konnte nicht geschlossen werden: %1</translation>
    </message>
    <message>
        <source>no file could be made beside it: %1</source>
        <translation>daneben konnte keine Datei angelegt werden: %1</translation>
    </message>
    <message>
        <source>closing failed: %1</source>
        <translation>Schließen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>it could not be replaced: %1</source>
        <translation>sie konnte nicht ersetzt werden: %1</translation>
    </message>
    <message>
        <source>it is larger than any record of this program</source>
        <translation>sie ist größer als jede Aufzeichnung dieses Programms</translation>
    </message>
    <message>
        <source>it could not be read (%1)</source>
        <translation>sie konnte nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>The earlier record %1 was not used because %2; it was kept as %3. This sheet started empty.</source>
        <translation>Die bisherige Aufzeichnung %1 wurde nicht verwendet, denn %2; sie wurde als %3 aufbewahrt. Dieses Blatt beginnt leer.</translation>
    </message>
    <message>
        <source>The earlier record %1 was not used because %2, and it could not be kept aside (%3). This sheet started empty and is not saved.</source>
        <translation>Die bisherige Aufzeichnung %1 wurde nicht verwendet, denn %2, und sie konnte nicht beiseitegelegt werden (%3). Dieses Blatt beginnt leer und wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>the record is not saved in this session</source>
        <translation>die Aufzeichnung wird in dieser Sitzung nicht gespeichert</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>sie ist ein Ordner, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation>sie ist ein FIFO, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>sie ist ein Gerät, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>sie ist ein Socket, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a regular file</source>
        <translation>sie ist ein symbolischer Link, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is not a file (a folder)</source>
        <translation>sie ist keine Datei (ein Ordner)</translation>
    </message>
    <message>
        <source>it is not a file (a FIFO)</source>
        <translation>sie ist keine Datei (ein FIFO)</translation>
    </message>
    <message>
        <source>it is not a file (a device)</source>
        <translation>sie ist keine Datei (ein Gerät)</translation>
    </message>
    <message>
        <source>it is not a file (a socket)</source>
        <translation>sie ist keine Datei (ein Socket)</translation>
    </message>
    <message>
        <source>it is not a file (a symbolic link)</source>
        <translation>sie ist keine Datei (ein symbolischer Link)</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>sie ist keine Datei</translation>
    </message>
</context>
<context>
    <name>SupportText</name>
    <message>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
        <extracomment>The technical-support window, first paragraph. %1 the company&apos;s name, %2 when and where to call (from the page&apos;s layout: &quot;weekdays from 8:00 a.m. ... at (555) 013-2400&quot;).</extracomment>
        <translation>Es gibt mehrere Wege zu technischer Unterstützung. Am schnellsten ist es, zuerst die betreffenden Abschnitte des Handbuchs durchzusehen. Manche Fragen erfordern jedoch persönliche Hilfe, und %1 steht Ihnen dafür gern zur Verfügung. Bei allen Fragen zu unseren Produkten erreichen Sie uns %2.</translation>
    </message>
    <message>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Tessaly CD at hand.</source>
        <translation>Damit wir Ihnen so gut und schnell wie möglich helfen können, bitten wir Sie, bei Ihrem Anruf am Computer zu sitzen und das Produkthandbuch zu %1 sowie die CD „Software Tessaly“ bereitzuhalten.</translation>
    </message>
</context>
<context>
    <name>TBoardHighlight</name>
    <message>
        <source>%1, port %2</source>
        <extracomment>A circle&apos;s spoken name: %1 the option, %2 the number of the port it sets</extracomment>
        <translation>%1, Schnittstelle %2</translation>
    </message>
    <message>
        <source>%1: %2, port %3</source>
        <extracomment>A circle&apos;s spoken name: %1 the option, %2 what the circle marks on the card (&quot;RS-422 jumper&quot;), %3 the number of the port it sets</extracomment>
        <translation>%1: %2, Schnittstelle %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A circle&apos;s spoken name: %1 the option, %2 what the circle marks on the card (&quot;RS-422 jumper&quot;)</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TConfigurationSheetForm</name>
    <message>
        <source>Port 1 (upper connector)</source>
        <translation>Schnittstelle 1 (oberer Anschluss)</translation>
    </message>
    <message>
        <source>Port 2 (lower connector)</source>
        <translation>Schnittstelle 2 (unterer Anschluss)</translation>
    </message>
    <message>
        <source>Port &amp;1 set on the card</source>
        <translation>Schnittstelle &amp;1 auf der Karte eingestellt</translation>
    </message>
    <message>
        <source>Port &amp;2 set on the card</source>
        <translation>Schnittstelle &amp;2 auf der Karte eingestellt</translation>
    </message>
    <message>
        <source>Configuration sheet</source>
        <translation>Konfigurationsblatt</translation>
    </message>
    <message>
        <source>&amp;Restore recorded choices</source>
        <translation>&amp;Aufgezeichnete Auswahl wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Clear marks</source>
        <translation>Markierungen &amp;löschen</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Als &amp;PDF speichern…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Cop&amp;y as text</source>
        <translation>Als &amp;Text kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The record was changed by another instance of this program; the sheet shows it as saved now.</source>
        <translation>Die Aufzeichnung wurde von einer anderen Instanz dieses Programms geändert; das Blatt zeigt sie jetzt so, wie sie gespeichert ist.</translation>
    </message>
    <message>
        <source>The marks could not be saved: %1.</source>
        <translation>Die Markierungen konnten nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>Set on the card %1, with these choices:</source>
        <translation>Auf der Karte eingestellt am %1, mit dieser Auswahl:</translation>
    </message>
    <message>
        <source>Not yet set. The page&apos;s choices now:</source>
        <translation>Noch nicht eingestellt. Aktuelle Auswahl auf der Seite:</translation>
    </message>
    <message>
        <source>The page now differs:</source>
        <translation>Die Seite weicht jetzt ab:</translation>
    </message>
    <message>
        <source>The sheet could not be saved as %1: %2</source>
        <translation>Das Blatt konnte nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The sheet could not be printed.</source>
        <translation>Das Blatt konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Configuration &amp;sheet…</source>
        <translation>&amp;Konfigurationsblatt…</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Instructions for Settings utility</source>
        <translation>Anleitung zum Einstellungsprogramm</translation>
    </message>
    <message>
        <source>How to use this program</source>
        <translation>So verwenden Sie dieses Programm</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
</context>
<context>
    <name>TLinuxPortsForm</name>
    <message>
        <source>After installing the card on Linux</source>
        <translation>Nach dem Einbau der Karte unter Linux</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Device node</source>
        <translation>Gerätedatei</translation>
    </message>
    <message>
        <source>Attached to</source>
        <translation>Angeschlossen an</translation>
    </message>
    <message>
        <source>Clock (Hz)</source>
        <translation>Takt (Hz)</translation>
    </message>
    <message>
        <source>Baud base</source>
        <translation>Basis-Baudrate</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Read/write</source>
        <translation>Lesen/Schreiben</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Kernel</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Checking opens each of the card&apos;s ports to read the kernel&apos;s settings. Nothing is sent and the line settings stay as they are, but opening a port raises its RTS and DTR lines for a moment: on a running RS-485 line that may disturb traffic.

Check the ports?</source>
        <translation>Zum Prüfen wird jede Schnittstelle der Karte geöffnet, um die Einstellungen des Kernels zu lesen. Es wird nichts gesendet, und die Leitungseinstellungen bleiben, wie sie sind; das Öffnen einer Schnittstelle setzt aber kurz ihre RTS- und DTR-Leitungen: auf einer laufenden RS-485-Leitung kann das den Verkehr stören.

Schnittstellen prüfen?</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>the motherboard (legacy port)</source>
        <translation>die Hauptplatine (Legacy-Schnittstelle)</translation>
    </message>
    <message>
        <source>PCI %1 (%2:%3, class %4)</source>
        <extracomment>%1 the PCI address, %2:%3 vendor and device ids, %4 the class code</extracomment>
        <translation>PCI %1 (%2:%3, Klasse %4)</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <comment>a device node that does not exist</comment>
        <translation>%1 (fehlt)</translation>
    </message>
    <message>
        <source>no node</source>
        <translation>keine Gerätedatei</translation>
    </message>
    <message>
        <source>&amp;Copy commands</source>
        <translation>Befehle &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Save udev rule…</source>
        <translation>udev-Regel &amp;speichern…</translation>
    </message>
    <message>
        <source>&amp;Rescan</source>
        <translation>&amp;Neu einlesen</translation>
    </message>
    <message>
        <source>Check &amp;ports</source>
        <translation>Schnittstellen &amp;prüfen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Serial p&amp;orts on this machine:</source>
        <translation>Serielle Schnittstellen dieses &amp;Rechners:</translation>
    </message>
    <message>
        <source>S&amp;teps for the choices on the card page:</source>
        <translation>Schri&amp;tte für die Auswahl auf der Kartenseite:</translation>
    </message>
    <message>
        <source>Check ports</source>
        <translation>Schnittstellen prüfen</translation>
    </message>
    <message>
        <source>The ports could not be listed: %1.</source>
        <translation>Die Schnittstellen konnten nicht aufgelistet werden: %1.</translation>
    </message>
    <message>
        <source>No serial port with a UART found in %1.</source>
        <translation>Keine serielle Schnittstelle mit UART in %1 gefunden.</translation>
    </message>
    <message>
        <source>Not read: %1.</source>
        <extracomment>%1 lists ports and what of them could not be read, separated by semicolons</extracomment>
        <translation>Nicht gelesen: %1.</translation>
    </message>
    <message>
        <source>not read at the check</source>
        <translation>bei der Prüfung nicht gelesen</translation>
    </message>
    <message>
        <source>The udev rule could not be saved to %1: %2</source>
        <extracomment>%1 the file, %2 the reason</extracomment>
        <translation>Die udev-Regel konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Save udev rule</source>
        <translation>udev-Regel speichern</translation>
    </message>
    <message>
        <source>udev rules (*.rules);;All files (*)</source>
        <translation>udev-Regeln (*.rules);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>After installing on &amp;Linux</source>
        <translation>Nach dem Einbau unter &amp;Linux</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>nicht gelesen: %1</translation>
    </message>
    <message>
        <source>baud base %1; RS-485 %2</source>
        <translation>Basis-Baudrate %1; RS-485 %2</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>The main window&apos;s layout is broken: %1</source>
        <translation>Das Layout des Hauptfensters ist fehlerhaft: %1</translation>
    </message>
    <message>
        <source>Setup</source>
        <extracomment>The message box&apos;s title, as the main window&apos;s</extracomment>
        <translation>Einrichtung</translation>
    </message>
</context>
<context>
    <name>TPCIForm</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TPopupForm</name>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <source>No Card Found</source>
        <translation>Keine Karte gefunden</translation>
    </message>
    <message>
        <source>%1 Cards installed</source>
        <extracomment>The installed-card list&apos;s window title; %1 is the card&apos;s name</extracomment>
        <translation>Installierte %1-Karten</translation>
    </message>
    <message>
        <source>Display %1 Cards Installed</source>
        <extracomment>File menu entry; %1 is the card&apos;s name</extracomment>
        <translation>Installierte %1-Karten anzeigen</translation>
    </message>
    <message>
        <source>Error: calibration begun, but OnGetCalibString isn&apos;t assigned.</source>
        <translation>Fehler: Kalibrierung begonnen, aber OnGetCalibString ist nicht zugewiesen.</translation>
    </message>
    <message>
        <source>OnGetCalibString Not Assigned</source>
        <translation>OnGetCalibString nicht zugewiesen</translation>
    </message>
    <message>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <translation>Totalausfall des A/D-Wandlers. Die Karte ist möglicherweise nicht eingebaut oder unter einer anderen Basisadresse installiert.</translation>
    </message>
    <message>
        <source>Total A/D failure</source>
        <translation>Totalausfall A/D-Wandler</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>A calibration run&apos;s button, which starts the run again</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <extracomment>A calibration result line: %1 the channel&apos;s number, %2 its result (after a tab)</extracomment>
        <translation>Kanal %1</translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <source>Technical Support</source>
        <translation>Technischer Support</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>TThreeJumper</name>
    <message>
        <source>shunt on %1 and middle pin</source>
        <extracomment>Spoken state of a three-pin jumper; %1 is the end pin&apos;s name (X1)</extracomment>
        <translation>Steckbrücke auf %1 und mittlerem Pin</translation>
    </message>
    <message>
        <source>shunt on middle pin and %1</source>
        <extracomment>Spoken state of a three-pin jumper; %1 is the end pin&apos;s name (X4)</extracomment>
        <translation>Steckbrücke auf mittlerem Pin und %1</translation>
    </message>
    <message>
        <source>open</source>
        <extracomment>Spoken state of a jumper with no shunt</extracomment>
        <translation>offen</translation>
    </message>
    <message>
        <source>shunt on left pin and middle pin</source>
        <extracomment>Spoken state of a three-pin jumper whose pins have no printed names</extracomment>
        <translation>Steckbrücke auf linkem und mittlerem Pin</translation>
    </message>
    <message>
        <source>shunt on middle pin and right pin</source>
        <extracomment>Spoken state of a three-pin jumper whose pins have no printed names</extracomment>
        <translation>Steckbrücke auf mittlerem und rechtem Pin</translation>
    </message>
</context>
<context>
    <name>TTwoJumper</name>
    <message>
        <source>fitted</source>
        <extracomment>Spoken state of a two-pin jumper: the shunt is fitted or left off</extracomment>
        <translation>gesteckt</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
</context>
</TS>
