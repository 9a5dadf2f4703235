<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CardOptions</name>
    <message>
        <source>Communication Protocol</source>
        <translation>Protocole de communication</translation>
    </message>
    <message>
        <source>Output Termination</source>
        <translation>Terminaison de sortie</translation>
    </message>
    <message>
        <source>Termination on</source>
        <translation>Term. activée</translation>
    </message>
    <message>
        <source>Termination off</source>
        <translation>Term. désactivée</translation>
    </message>
    <message>
        <source>Input Termination</source>
        <translation>Terminaison d'entrée</translation>
    </message>
    <message>
        <source>Clock Rate</source>
        <translation>Fréquence d'horloge</translation>
    </message>
    <message>
        <source>%1 fitted, RS422 open</source>
        <extracomment>%1 is the RS485-A or RS485-B jumper; RS422 and both names are printed on the card</extracomment>
        <translation>%1 placé, RS422 ouvert</translation>
    </message>
    <message>
        <source>RS422 fitted, %1 open</source>
        <extracomment>%1 is the RS485-A or RS485-B jumper; RS422 and both names are printed on the card</extracomment>
        <translation>RS422 placé, %1 ouvert</translation>
    </message>
    <message>
        <source>%1 fitted</source>
        <extracomment>%1 is a jumper&apos;s name printed on the card (LDO, LDI)</extracomment>
        <translation>%1 placé</translation>
    </message>
    <message>
        <source>%1 open</source>
        <extracomment>%1 is a jumper&apos;s name printed on the card (LDO, LDI)</extracomment>
        <translation>%1 ouvert</translation>
    </message>
    <message>
        <source>shunt on X1 (one jumper for both ports)</source>
        <translation>shunt sur X1 (commun aux deux ports)</translation>
    </message>
    <message>
        <source>shunt on X4 (one jumper for both ports)</source>
        <translation>shunt sur X4 (commun aux deux ports)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print the serial ports, the kernel&apos;s view of the card&apos;s ports and how they compare with the recorded jumper choices, and exit.</source>
        <translation>Affiche les ports série, les ports de la carte tels que le noyau les voit et leur comparaison avec les choix de cavaliers enregistrés, puis quitte.</translation>
    </message>
    <message>
        <source>With --ports or --check: print JSON.</source>
        <translation>Avec --ports ou --check : sortie au format JSON.</translation>
    </message>
    <message>
        <source>Compare the card&apos;s ports with the recorded jumper choices; exit status 0 when they match, 1 when something does not, 2 when it cannot tell.</source>
        <translation>Compare les ports de la carte avec les choix de cavaliers enregistrés ; code de sortie 0 s'ils concordent, 1 si un point ne concorde pas, 2 si la comparaison est impossible.</translation>
    </message>
    <message>
        <source>With --ports or --check: read sysfs only, open no port.</source>
        <translation>Avec --ports ou --check : lit uniquement sysfs, n'ouvre aucun port.</translation>
    </message>
    <message>
        <source>With --ports or --check: compare with this clock jumper (X1 or X4) instead of the record.</source>
        <translation>Avec --ports ou --check : compare avec cette position du cavalier d'horloge (X1 ou X4) au lieu de l'enregistrement.</translation>
    </message>
    <message>
        <source>With --clock: compare with this protocol (rs422 or rs485).</source>
        <translation>Avec --clock : compare avec ce protocole (rs422 ou rs485).</translation>
    </message>
    <message>
        <source>Set RS-485 mode on &lt;port&gt; (/dev/ttySN) on or off, or show it, and exit.</source>
        <translation>Active ou désactive le mode RS-485 sur &lt;port&gt; (/dev/ttySN), ou l'affiche, puis quitte.</translation>
    </message>
    <message>
        <source>With --rs485 on: RTS high while sending (default).</source>
        <translation>Avec --rs485 on : RTS haut pendant l'émission (par défaut).</translation>
    </message>
    <message>
        <source>With --rs485 on: RTS high after sending.</source>
        <translation>Avec --rs485 on : RTS haut après l'émission.</translation>
    </message>
    <message>
        <source>With --rs485 on: RTS delay before sending.</source>
        <translation>Avec --rs485 on : délai RTS avant l'émission.</translation>
    </message>
    <message>
        <source>With --rs485 on: RTS delay after sending.</source>
        <translation>Avec --rs485 on : délai RTS après l'émission.</translation>
    </message>
    <message>
        <source>Shows how to set the jumpers of the QX-LINK-2 serial card.</source>
        <translation>Indique comment placer les cavaliers de la carte série QX-LINK-2.</translation>
    </message>
    <message>
        <source>With --rs485: the port, /dev/ttySN.</source>
        <translation>Avec --rs485 : le port, /dev/ttySN.</translation>
    </message>
    <message>
        <source>Write the recorded configuration sheet to &lt;file&gt; as a PDF, or as plain text to standard output when &lt;file&gt; is -, and exit.</source>
        <extracomment>&lt;file&gt; is the option&apos;s value name as the help shows it; keep it as it is.</extracomment>
        <translation>Écrit la fiche de configuration enregistrée dans &lt;file&gt; au format PDF, ou en texte brut sur la sortie standard si &lt;file&gt; vaut -, puis quitte.</translation>
    </message>
    <message>
        <source>Show the window &lt;factor&gt; times larger (a number from 1 to 4, such as 1.5 or 2): Qt&apos;s scale factor for this program.</source>
        <extracomment>&lt;factor&gt; is the option&apos;s value name as the help shows it; keep it as it is.</extracomment>
        <translation>Affiche la fenêtre &lt;factor&gt; fois plus grande (un nombre de 1 à 4, par exemple 1.5 ou 2) : le facteur d'échelle de Qt pour ce programme.</translation>
    </message>
    <message>
        <source>--scale needs a number from 1 to 4, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given on the command line.</extracomment>
        <translation>--scale attend un nombre de 1 à 4, et non « %1 »</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos;.
</source>
        <extracomment>%1 is the program&apos;s name, %2 what is wrong; the second line says how to get help.</extracomment>
        <translation>%1 : %2
Essayez « %1 --help ».
</translation>
    </message>
    <message>
        <source>needs a graphical desktop session, but neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <extracomment>Printed after the program&apos;s name and a colon.</extracomment>
        <translation>nécessite une session de bureau graphique, mais ni DISPLAY ni WAYLAND_DISPLAY n'est défini</translation>
    </message>
    <message>
        <source>running on X11 (XWayland) on this Wayland session, so that the option windows open beside their circles; set QT_QPA_PLATFORM=wayland to run natively</source>
        <extracomment>Printed after the program&apos;s name and a colon.</extracomment>
        <translation>fonctionne sous X11 (XWayland) dans cette session Wayland, afin que les fenêtres d'aide s'ouvrent à côté de leurs cercles ; définissez QT_QPA_PLATFORM=wayland pour fonctionner en natif</translation>
    </message>
    <message>
        <source>could not set the scale factor</source>
        <translation>impossible de définir le facteur d'échelle</translation>
    </message>
    <message>
        <source>--sheet goes with none of the port options</source>
        <translation>--sheet ne se combine avec aucune des options de port</translation>
    </message>
    <message>
        <source>%1: %2. Nothing was changed. Without RS-485 support in the driver, the card may switch the direction by itself, or the application must drive RTS.
</source>
        <translation>%1 : %2. Rien n'a été modifié. Sans prise en charge du RS-485 par le pilote, soit la carte commute d'elle-même le sens de transmission, soit l'application doit piloter RTS.
</translation>
    </message>
    <message>
        <source>%1: RS-485 mode unknown: %2
</source>
        <translation>%1 : mode RS-485 inconnu : %2
</translation>
    </message>
    <message>
        <source>%1: RS-485 %2
</source>
        <translation>%1 : RS-485 %2
</translation>
    </message>
    <message>
        <source>%1: RS-485 was %2; the kernel now holds: %3
</source>
        <translation>%1 : RS-485 était %2 ; le noyau indique désormais : %3
</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>%1: the kernel did not take the change
</source>
        <translation>%1 : le noyau n'a pas pris en compte la modification
</translation>
    </message>
    <message>
        <source>--clock and --protocol go together</source>
        <translation>--clock et --protocol s'utilisent ensemble</translation>
    </message>
    <message>
        <source>--clock takes X1 or X4, not &apos;%1&apos;</source>
        <translation>--clock accepte X1 ou X4, et non « %1 »</translation>
    </message>
    <message>
        <source>--protocol takes rs422 or rs485, not &apos;%1&apos;</source>
        <translation>--protocol accepte rs422 ou rs485, et non « %1 »</translation>
    </message>
    <message>
        <source>--rs485 takes on, off or show, not &apos;%1&apos;</source>
        <translation>--rs485 accepte on, off ou show, et non « %1 »</translation>
    </message>
    <message>
        <source>--rts-on-send, --rts-after-send and the delays go with --rs485 on</source>
        <translation>--rts-on-send, --rts-after-send et les délais s'utilisent avec --rs485 on</translation>
    </message>
    <message>
        <source>--rts-on-send and --rts-after-send exclude each other</source>
        <translation>--rts-on-send et --rts-after-send s'excluent mutuellement</translation>
    </message>
    <message>
        <source>%1 takes a whole number of milliseconds from 0 to %2, not &apos;%3&apos;</source>
        <translation>%1 accepte un nombre entier de millisecondes de 0 à %2, et non « %3 »</translation>
    </message>
    <message>
        <source>--rs485 needs one port, such as %1/ttyS4</source>
        <translation>--rs485 attend un port, par exemple %1/ttyS4</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a serial port&apos;s node: only %2/ttyS followed by a number is opened</source>
        <translation>« %1 » n'est pas le nœud d'un port série : seul %2/ttyS suivi d'un nombre est ouvert</translation>
    </message>
    <message>
        <source>--rs485 goes with none of --ports, --check, --json, --no-open, --clock and --protocol</source>
        <translation>--rs485 ne se combine avec aucune des options --ports, --check, --json, --no-open, --clock et --protocol</translation>
    </message>
    <message>
        <source>--json, --no-open, --clock and --protocol go with --ports or --check</source>
        <translation>--json, --no-open, --clock et --protocol s'utilisent avec --ports ou --check</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
    <message>
        <source>%1: cannot write %2: %3</source>
        <extracomment>--sheet&apos;s failure: %1 the program, %2 the file, %3 why</extracomment>
        <translation>%1 : impossible d'écrire %2 : %3</translation>
    </message>
    <message>
        <source>the sheet</source>
        <translation>la fiche</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>le nom de fichier est vide</translation>
    </message>
</context>
<context>
    <name>ConfigurationSheet</name>
    <message>
        <source>%1: the page shows %2, %3 was recorded</source>
        <extracomment>%1 the option, %2 the entry the page shows, %3 the recorded entry</extracomment>
        <translation>%1 : la page indique %2, enregistré : %3</translation>
    </message>
    <message>
        <source>jumper: %1</source>
        <extracomment>The jumper to set on the card, by its printed name</extracomment>
        <translation>cavalier : %1</translation>
    </message>
    <message>
        <source>Port %1: set on the card (%2)</source>
        <extracomment>%1 the port&apos;s number, %2 the date and time it was recorded</extracomment>
        <translation>Port %1 : réglé sur la carte (%2)</translation>
    </message>
    <message>
        <source>Port %1: not yet set</source>
        <translation>Port %1 : pas encore réglé</translation>
    </message>
    <message>
        <source>%1 configuration sheet</source>
        <extracomment>%1 is the card&apos;s name</extracomment>
        <translation>Fiche de configuration %1</translation>
    </message>
    <message>
        <source>Made %1</source>
        <extracomment>%1 is the date and time the sheet was made</extracomment>
        <translation>Établie le %1</translation>
    </message>
    <message>
        <source>The page&apos;s choices now:</source>
        <translation>Choix actuels de la page :</translation>
    </message>
    <message>
        <source>The page now differs:</source>
        <translation>La page diffère désormais :</translation>
    </message>
    <message>
        <source>After installing the card on Linux</source>
        <translation>Après l'installation de la carte sous Linux</translation>
    </message>
    <message>
        <source>Nothing recorded for this port yet.</source>
        <translation>Rien n'est encore enregistré pour ce port.</translation>
    </message>
    <message>
        <source>Not yet recorded: the page&apos;s choices now.</source>
        <translation>Pas encore enregistré : choix actuels de la page.</translation>
    </message>
    <message>
        <source>Option</source>
        <extracomment>The sheet&apos;s table: column headings</extracomment>
        <translation>Option</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Choix</translation>
    </message>
    <message>
        <source>Jumper to set</source>
        <translation>Cavalier à placer</translation>
    </message>
    <message>
        <source>As set</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <extracomment>A step&apos;s title, marked as a warning</extracomment>
        <translation>Attention : %1</translation>
    </message>
    <message>
        <source>the PDF could not be drawn</source>
        <translation>le PDF n'a pas pu être produit</translation>
    </message>
    <message>
        <source>The serial ports could not be listed</source>
        <translation>Les ports série n'ont pas pu être listés</translation>
    </message>
</context>
<context>
    <name>HeaderText</name>
    <message>
        <source>%1 Series Settings Program</source>
        <extracomment>The header line over the card page (Tahoma, one line across the window); %1 the card&apos;s name</extracomment>
        <translation>Programme de configuration de la série %1</translation>
    </message>
    <message>
        <source>%1 Settings Program</source>
        <translation>Programme de configuration %1</translation>
    </message>
    <message>
        <source>No %1 Series Card Found</source>
        <extracomment>The header line when the driver finds no card; %1 the card&apos;s name</extracomment>
        <translation>Aucune carte de la série %1 trouvée</translation>
    </message>
    <message>
        <source>No %1 Found</source>
        <translation>Aucune carte %1 trouvée</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
        <translation>Ce programme vous aide à régler les cavaliers d'option et les paramètres de ce produit. Ayez le produit en main lorsque vous utilisez ce programme pour la première fois.</translation>
    </message>
    <message>
        <source>{\cf1\fs24\b Yellow circles} provide information on configuring jumpers and switches.</source>
        <extracomment>RTF: keep the group in braces and its control words as they stand (backslash-cf1, backslash-fs24, backslash-b: the words in yellow, bold).</extracomment>
        <translation>{\cf1\fs24\b Les cercles jaunes} indiquent comment régler les cavaliers et les commutateurs.</translation>
    </message>
    <message>
        <source>{\cf2\fs24\b Blue circles} are informational only. They provide information on standard and optional features of the product family.</source>
        <extracomment>RTF: keep the group in braces and its control words as they stand (backslash-cf2, backslash-fs24, backslash-b: the words in blue, bold).</extracomment>
        <translation>{\cf2\fs24\b Les cercles bleus} sont purement informatifs. Ils renseignent sur les fonctions standard et optionnelles de la gamme de produits.</translation>
    </message>
    <message>
        <source>{\cf3\fs24\b Red circles} handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the {\cf1 setup circles} (using the same settings) to configure this program, then perform the {\cf3 calibration circles}.</source>
        <extracomment>RTF: keep the three groups in braces and their control words as they stand (the first with backslash-cf3, backslash-fs24, backslash-b: words in red, bold; then backslash-cf1: yellow; backslash-cf3: red).</extracomment>
        <translation>{\cf3\fs24\b Les cercles rouges} concernent l'étalonnage et les réglages qui exigent de piloter réellement le matériel. Relancez ce programme de configuration une fois la carte installée. Reprenez les {\cf1 cercles de réglage} (avec les mêmes réglages) pour configurer ce programme, puis passez aux {\cf3 cercles d'étalonnage}.</translation>
    </message>
    <message>
        <source>Mouse over the highlight circles to see configuration or information popups for {\cf1 setup}, {\cf2 features}, and {\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
        <extracomment>RTF: keep the three groups in braces and their control words as they stand (backslash-cf1, backslash-cf2, backslash-cf3: words in yellow, blue, red).</extracomment>
        <translation>Survolez les cercles avec la souris pour afficher les fenêtres d'aide de {\cf1 réglage}, de {\cf2 fonctions} et d'{\cf3 étalonnage}. Cliquez sur un cercle pour que sa fenêtre d'aide reste à l'écran. Vous pouvez afficher en même temps autant de ces fenêtres d'aide que vous le souhaitez, voire toutes.</translation>
    </message>
    <message>
        <source>{\fs32\b Note:} Make sure to set the jumpers for each option group \emdash  the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
        <extracomment>RTF: keep the group in braces and its control words as they stand (backslash-fs32, backslash-b: a large bold word), and backslash-emdash (a long dash; the space after it belongs to the control word, the next one is the text&apos;s).</extracomment>
        <translation>{\fs32\b Remarque :} Veillez à placer les cavaliers de chaque groupe d'options \emdash  les options de configuration sont les mêmes pour chaque port ; ce programme ne montre le réglage qu'une fois, mais vous devez l'effectuer pour chaque groupe d'options de votre appareil.</translation>
    </message>
    <message>
        <source>To see a list of %1 cards installed, click &quot;Display %1 Cards Installed&quot; under the File menu.</source>
        <extracomment>%1 is the card&apos;s name. The quoted words are the File menu&apos;s entry: write them as that entry&apos;s translation reads, without its &quot;&amp;&quot;.</extracomment>
        <translation>Pour voir la liste des cartes %1 installées, cliquez sur « Afficher les cartes %1 installées » dans le menu Fichier.</translation>
    </message>
    <message>
        <source>%1 %2 Series Settings Program</source>
        <extracomment>The help&apos;s title. %1 the company, %2 the card&apos;s name (a series of cards).</extracomment>
        <translation>Programme de configuration de la série %2 de %1</translation>
    </message>
    <message>
        <source>%1 %2 Settings Program</source>
        <extracomment>The help&apos;s title. %1 the company, %2 the card&apos;s name.</extracomment>
        <translation>Programme de configuration %2 de %1</translation>
    </message>
</context>
<context>
    <name>HighlightMenu</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <translation>É&amp;talonnage</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Réglages</translation>
    </message>
</context>
<context>
    <name>InstallGuidance</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list of ports: %1 all but the last, separated by commas, %2 the last one</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>No port of a PCI serial card found</source>
        <translation>Aucun port de carte série PCI trouvé</translation>
    </message>
    <message>
        <source>No serial port (ttyS) is attached to a PCI serial controller (class 0x0700xx). Check that the card is seated and that the kernel found it.
Other serial ports of this machine: %1.</source>
        <translation>Aucun port série (ttyS) n'est rattaché à un contrôleur série PCI (classe 0x0700xx). Vérifiez que la carte est bien enfichée et que le noyau l'a détectée.
Autres ports série de cette machine : %1.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>%1 belongs to the PCI serial card at %2 (vendor %3, device %4).</source>
        <extracomment>%1 one port, %2 the PCI address, %3 and %4 the vendor and device ids</extracomment>
        <translation>%1 appartient à la carte série PCI en %2 (fabricant %3, périphérique %4).</translation>
    </message>
    <message>
        <source>%1 belong to the PCI serial card at %2 (vendor %3, device %4).</source>
        <extracomment>%1 a list of ports, %2 the PCI address, %3 and %4 the vendor and device ids</extracomment>
        <translation>%1 appartiennent à la carte série PCI en %2 (fabricant %3, périphérique %4).</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Other serial ports of this machine: %1.</source>
        <translation>Autres ports série de cette machine : %1.</translation>
    </message>
    <message>
        <source>The card&apos;s ports</source>
        <translation>Ports de la carte</translation>
    </message>
    <message>
        <source>every baud rate is off by a factor of %1</source>
        <translation>tous les débits sont faussés d'un facteur %1</translation>
    </message>
    <message>
        <source>every baud rate is off</source>
        <translation>tous les débits sont faussés</translation>
    </message>
    <message>
        <source>Clock Rate not chosen yet</source>
        <translation>Fréquence d'horloge pas encore choisie</translation>
    </message>
    <message>
        <source>Choose X1 or X4 under Clock Rate on the card page to check the clock the kernel assumes for each port.</source>
        <translation>Choisissez X1 ou X4 sous « Fréquence d'horloge » sur la page de la carte pour vérifier l'horloge que le noyau suppose pour chaque port.</translation>
    </message>
    <message>
        <source>%1: clock unknown</source>
        <translation>%1 : horloge inconnue</translation>
    </message>
    <message>
        <source>The clock the kernel assumes for %1 could not be read (its uartclk file is missing or not a number). With the jumper on %2 the UART runs at %3 Hz; set the baud base to match:</source>
        <translation>L'horloge que le noyau suppose pour %1 n'a pas pu être lue (son fichier uartclk manque ou ne contient pas un nombre). Avec le cavalier sur %2, l'UART fonctionne à %3 Hz ; réglez la base de débit en conséquence :</translation>
    </message>
    <message>
        <source>%1: clock does not match the %2 jumper</source>
        <translation>%1 : l'horloge ne correspond pas au cavalier %2</translation>
    </message>
    <message>
        <source>The kernel assumes %1 Hz (baud base %2) for %3, but with the jumper on %4 the UART runs at %5 Hz (baud base %6): %7. Tell the kernel:</source>
        <translation>Le noyau suppose %1 Hz (base de débit %2) pour %3, mais avec le cavalier sur %4 l'UART fonctionne à %5 Hz (base de débit %6) : %7. Indiquez-le au noyau :</translation>
    </message>
    <message>
        <source>Install setserial</source>
        <translation>Installer setserial</translation>
    </message>
    <message>
        <source>setserial tells the kernel a port&apos;s baud base; it comes in Debian&apos;s setserial package.</source>
        <translation>setserial indique au noyau la base de débit d'un port ; il est fourni par le paquet Debian setserial.</translation>
    </message>
    <message>
        <source>Clock Rate %1: nothing to do for %2</source>
        <translation>Fréquence d'horloge %1 : rien à faire pour %2</translation>
    </message>
    <message>
        <source>The kernel already assumes %1 Hz (baud base %2) for %3, as the %4 jumper sets.</source>
        <translation>Le noyau suppose déjà %1 Hz (base de débit %2) pour %3, comme le fixe le cavalier %4.</translation>
    </message>
    <message>
        <source>setserial lasts until the next start. This udev rule runs it whenever a port of the card appears; install it as %1:
%2</source>
        <translation>Le réglage de setserial dure jusqu'au prochain démarrage. Cette règle udev l'exécute chaque fois qu'un port de la carte apparaît ; installez-la sous %1 :
%2</translation>
    </message>
    <message>
        <source>No rule can match %1: the card&apos;s vendor and device IDs could not be read. Run setserial after each start instead.</source>
        <translation>Aucune règle ne peut désigner %1 : les identifiants de fabricant et de périphérique de la carte n'ont pas pu être lus. Exécutez plutôt setserial après chaque démarrage.</translation>
    </message>
    <message>
        <source>Make the baud base permanent</source>
        <translation>Rendre la base de débit permanente</translation>
    </message>
    <message>
        <source>Make RS-485 mode permanent</source>
        <translation>Rendre le mode RS-485 permanent</translation>
    </message>
    <message>
        <source>RS-485 mode lasts until the next start. This udev rule sets it whenever a port of the card appears; install it as %1:
%2</source>
        <translation>Le mode RS-485 dure jusqu'au prochain démarrage. Cette règle udev l'active chaque fois qu'un port de la carte apparaît ; installez-la sous %1 :
%2</translation>
    </message>
    <message>
        <source>each of the card&apos;s ports</source>
        <translation>chacun des ports de la carte</translation>
    </message>
    <message>
        <source>Communication Protocol not chosen yet</source>
        <translation>Protocole de communication pas encore choisi</translation>
    </message>
    <message>
        <source>Choose RS-485 or RS-422 on the card page to see what the protocol needs.</source>
        <translation>Choisissez RS-485 ou RS-422 sur la page de la carte pour voir ce que le protocole demande.</translation>
    </message>
    <message>
        <source>RS-422: nothing to set in Linux</source>
        <translation>RS-422 : rien à régler sous Linux</translation>
    </message>
    <message>
        <source>RS-422 is a four-wire, full-duplex connection: the transmitter stays on and no software step is needed.</source>
        <translation>Le RS-422 est une liaison à quatre fils en duplex intégral : l'émetteur reste actif et aucune étape logicielle n'est nécessaire.</translation>
    </message>
    <message>
        <source>RS-485: switch the transmitter off when not sending</source>
        <translation>RS-485 : désactiver l'émetteur hors émission</translation>
    </message>
    <message>
        <source>RS-485 is a two-wire, half-duplex connection: the transmitter must be off while the port is not sending. Linux configures this per port with the TIOCSRS485 ioctl and a struct serial_rs485 whose flags hold SER_RS485_ENABLED and either SER_RS485_RTS_ON_SEND (RTS high while sending) or SER_RS485_RTS_AFTER_SEND (RTS high after sending), as the line driver needs. This program sets it on %1 (with --rts-after-send where the line driver needs that; write access to the port is enough, as for any program using it). Where the driver has no RS-485 support, TIOCSRS485 fails with ENOTTY; TIOCGRS485 does not tell, as it succeeds there too and reports flags 0 (RS-485 off). Without that support the card may switch the direction itself, or the application must drive RTS.</source>
        <translation>Le RS-485 est une liaison à deux fils en semi-duplex : l'émetteur doit être désactivé tant que le port n'émet pas. Linux le configure port par port avec l'ioctl TIOCSRS485 et une struct serial_rs485 dont le champ flags contient SER_RS485_ENABLED et soit SER_RS485_RTS_ON_SEND (RTS haut pendant l'émission), soit SER_RS485_RTS_AFTER_SEND (RTS haut après l'émission), selon ce qu'exige le circuit d'attaque de ligne. Ce programme le règle sur %1 (avec --rts-after-send si le circuit d'attaque de ligne l'exige ; l'accès en écriture au port suffit, comme pour tout programme qui l'utilise). Si le pilote ne prend pas en charge le RS-485, TIOCSRS485 échoue avec ENOTTY ; TIOCGRS485 ne permet pas de le savoir, car il réussit là aussi et renvoie flags 0 (RS-485 désactivé). Sans cette prise en charge, soit la carte commute d'elle-même le sens de transmission, soit l'application doit piloter RTS.</translation>
    </message>
    <message>
        <source>Access to %1</source>
        <translation>Accès à %1</translation>
    </message>
    <message>
        <source>You cannot open %1 for reading and writing: opening it gives &quot;permission denied&quot;. The device nodes belong to the group %2; add yourself to it, then log out and in again:</source>
        <translation>Vous ne pouvez pas ouvrir %1 en lecture et écriture : l'ouverture renvoie « permission refusée ». Les nœuds de périphérique appartiennent au groupe %2 ; ajoutez-vous à ce groupe, puis fermez votre session et rouvrez-la :</translation>
    </message>
    <message>
        <source>No device node for %1</source>
        <translation>Aucun nœud de périphérique pour %1</translation>
    </message>
    <message>
        <source>The kernel lists %1, but the device folder has no node for it; udev normally makes one when a port appears.</source>
        <translation>Le noyau répertorie %1, mais le dossier des périphériques ne contient aucun nœud pour ce port ; udev en crée normalement un lorsqu'un port apparaît.</translation>
    </message>
    <message>
        <source>The kernel lists %1, but the device folder has no node for them; udev normally makes one when a port appears.</source>
        <translation>Le noyau répertorie %1, mais le dossier des périphériques ne contient aucun nœud pour ces ports ; udev en crée normalement un lorsqu'un port apparaît.</translation>
    </message>
    <message>
        <source>%1: not chosen yet.</source>
        <translation>%1 : aucun choix pour l'instant.</translation>
    </message>
    <message>
        <source>%1 on: %2; hardware only, nothing to set in Linux.</source>
        <extracomment>%1 the option (Output Termination), %2 what its jumpers do</extracomment>
        <translation>%1 activée : %2 ; matériel uniquement, rien à régler sous Linux.</translation>
    </message>
    <message>
        <source>%1 off: %2; hardware only, nothing to set in Linux.</source>
        <extracomment>%1 the option (Output Termination), %2 what its jumpers do</extracomment>
        <translation>%1 désactivée : %2 ; matériel uniquement, rien à régler sous Linux.</translation>
    </message>
    <message>
        <source>Termination</source>
        <translation>Terminaison</translation>
    </message>
    <message>
        <source>the LDO jumpers terminate the line in RS-485 mode</source>
        <translation>les cavaliers LDO terminent la ligne en mode RS-485</translation>
    </message>
    <message>
        <source>the LDI jumpers terminate the input in RS-422 mode</source>
        <translation>les cavaliers LDI terminent l'entrée en mode RS-422</translation>
    </message>
    <message>
        <source>%1. Warning: %2</source>
        <extracomment>A step&apos;s heading: %1 its number, %2 its title</extracomment>
        <translation>%1. Attention : %2</translation>
    </message>
</context>
<context>
    <name>KitAccessibility</name>
    <message>
        <source>jumper</source>
        <extracomment>Spoken name of a jumper drawing without a label</extracomment>
        <translation>cavalier</translation>
    </message>
    <message>
        <source>%1 jumper</source>
        <translation>cavalier %1</translation>
    </message>
</context>
<context>
    <name>KitLayout</name>
    <message>
        <source>The card photograph could not be shown: %1.</source>
        <translation>La photographie de la carte n'a pas pu être affichée : %1.</translation>
    </message>
    <message>
        <source>Setup</source>
        <extracomment>The title of the program&apos;s message boxes</extracomment>
        <translation>Configuration</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>&amp;Communication Protocol</source>
        <translation>&amp;Protocole de communication</translation>
    </message>
    <message>
        <source>RS-422 jumper</source>
        <translation>cavalier RS-422</translation>
    </message>
    <message>
        <source>RS485-A jumper near the right edge</source>
        <translation>cavalier RS485-A près du bord droit</translation>
    </message>
    <message>
        <source>&amp;Output Termination</source>
        <translation>Terminaison de &amp;sortie</translation>
    </message>
    <message>
        <source>LDO jumper</source>
        <translation>cavalier LDO</translation>
    </message>
    <message>
        <source>&amp;Input Termination</source>
        <translation>Terminaison d'&amp;entrée</translation>
    </message>
    <message>
        <source>LDI jumper</source>
        <translation>cavalier LDI</translation>
    </message>
    <message>
        <source>Clock &amp;Rate</source>
        <translation>Fréquence d'&amp;horloge</translation>
    </message>
    <message>
        <source>clock jumper (X1 / X4) near the top right</source>
        <translation>cavalier d'horloge (X1 / X4) en haut à droite</translation>
    </message>
    <message>
        <source>RS485-B jumper near the right edge</source>
        <translation>cavalier RS485-B près du bord droit</translation>
    </message>
    <message>
        <source>A crystal oscillator is located on the card. This oscillator permits selection of baud rates up to 115,200 with this jumper in the X1 position. 460,800 (4X UART clock) can be achieved by installing this jumper in the X4 position.</source>
        <translation>Un oscillateur à quartz se trouve sur la carte. Avec ce cavalier en position X1, il permet de choisir des débits jusqu'à 115 200 bauds. Le cavalier en position X4 permet d'atteindre 460 800 bauds (horloge UART 4X).</translation>
    </message>
    <message>
        <source>Set these jumpers to select input port termination in RS-422 mode.</source>
        <translation>Placez ces cavaliers pour choisir la terminaison d'entrée du port en mode RS-422.</translation>
    </message>
    <message>
        <source>Termination on</source>
        <translation>Term. activée</translation>
    </message>
    <message>
        <source>Termination off</source>
        <translation>Term. désactivée</translation>
    </message>
    <message>
        <source>Set these jumpers to select port termination in RS-485 mode.</source>
        <translation>Placez ces cavaliers pour choisir la terminaison du port en mode RS-485.</translation>
    </message>
    <message>
        <source>Set one of these jumpers for each port to select whether the port will use the RS-485 or RS-422 protocol. RS-422 is a four-wire connection, and is generally limited to a two nodes. RS-485 is a two-wire half-duplex connection, but allows multiple nodes, making it very flexible.</source>
        <translation>Placez l'un de ces cavaliers pour chaque port afin de choisir le protocole RS-485 ou RS-422. Le RS-422 est une liaison à quatre fils, généralement limitée à deux nœuds. Le RS-485 est une liaison semi-duplex à deux fils, mais il accepte plusieurs nœuds, ce qui le rend très souple.</translation>
    </message>
    <message>
        <source>The RS-485 jumpers are labeled RS485-A and RS485-B, while the RS-422 jumpers are both labeled simply RS422.</source>
        <translation>Les cavaliers RS-485 sont marqués RS485-A et RS485-B, tandis que les deux cavaliers RS-422 portent simplement l'inscription RS422.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>H&amp;ow to use this program</source>
        <translation>&amp;Mode d'emploi</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>&amp;Assistance technique</translation>
    </message>
    <message>
        <source>weekdays from 8:00 a.m. to 5:00 p.m. Pacific Time at (555) 013-2400</source>
        <translation>en semaine de 8 h à 17 h (heure du Pacifique) au (555) 013-2400</translation>
    </message>
</context>
<context>
    <name>PortCheck</name>
    <message>
        <source>%1 is set: a program asking for %2 baud gets %3</source>
        <translation>%1 est activé : un programme qui demande %2 bauds obtient %3</translation>
    </message>
    <message>
        <source>spd_cust is set without a custom divisor</source>
        <translation>spd_cust est activé sans diviseur personnalisé</translation>
    </message>
    <message>
        <source>an unknown spd_* flag is set</source>
        <translation>un indicateur spd_* inconnu est activé</translation>
    </message>
    <message>
        <source>Clock Rate not chosen</source>
        <translation>Fréquence d'horloge non choisie</translation>
    </message>
    <message>
        <source>the kernel</source>
        <translation>le noyau</translation>
    </message>
    <message>
        <source>sysfs (the port was not opened)</source>
        <translation>sysfs (le port n'a pas été ouvert)</translation>
    </message>
    <message>
        <source>the clock the kernel assumes could not be read (uartclk)</source>
        <translation>l'horloge supposée par le noyau n'a pas pu être lue (uartclk)</translation>
    </message>
    <message>
        <source>baud base %1 in %2, but the %3 jumper gives %4</source>
        <translation>base de débit %1 dans %2, mais le cavalier %3 donne %4</translation>
    </message>
    <message>
        <source>baud base %1 as the %2 jumper gives, but %3</source>
        <translation>base de débit %1 comme le donne le cavalier %2, mais %3</translation>
    </message>
    <message>
        <source>baud base %1 in %2, as the %3 jumper gives</source>
        <translation>base de débit %1 dans %2, comme le donne le cavalier %3</translation>
    </message>
    <message>
        <source>Communication Protocol not chosen</source>
        <translation>Protocole de communication non choisi</translation>
    </message>
    <message>
        <source>RS-485 mode not read: the port was not opened</source>
        <translation>mode RS-485 non lu : le port n'a pas été ouvert</translation>
    </message>
    <message>
        <source>RS-485 mode unknown: %1</source>
        <translation>mode RS-485 inconnu : %1</translation>
    </message>
    <message>
        <source>RS-485 mode is off</source>
        <translation>le mode RS-485 est désactivé</translation>
    </message>
    <message>
        <source>RS-485 mode %1</source>
        <translation>mode RS-485 %1</translation>
    </message>
    <message>
        <source>no recorded choices to compare with</source>
        <translation>aucun choix enregistré avec lequel comparer</translation>
    </message>
    <message>
        <source>matches</source>
        <translation>concorde</translation>
    </message>
    <message>
        <source>does not match</source>
        <translation>ne concorde pas</translation>
    </message>
    <message>
        <source>cannot tell</source>
        <translation>indéterminé</translation>
    </message>
    <message>
        <source>the serial ports could not be listed: %1</source>
        <translation>les ports série n'ont pas pu être listés : %1</translation>
    </message>
    <message>
        <source>no port of a PCI serial card found</source>
        <translation>aucun port de carte série PCI trouvé</translation>
    </message>
</context>
<context>
    <name>PortReader</name>
    <message>
        <source>no such node</source>
        <translation>nœud inexistant</translation>
    </message>
    <message>
        <source>a link that leads nowhere</source>
        <translation>un lien qui ne mène nulle part</translation>
    </message>
    <message>
        <source>a link to something other than a character device, not followed</source>
        <translation>un lien vers autre chose qu'un périphérique caractère, non suivi</translation>
    </message>
    <message>
        <source>not a character device</source>
        <translation>pas un périphérique caractère</translation>
    </message>
    <message>
        <source>only %1/ttyS followed by a number is opened</source>
        <translation>seul %1/ttyS suivi d'un nombre est ouvert</translation>
    </message>
    <message>
        <source>permission denied (the node belongs to the group %1)</source>
        <translation>permission refusée (le nœud appartient au groupe %1)</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>busy: another program holds it open for itself</source>
        <translation>occupé : un autre programme le garde ouvert en exclusivité</translation>
    </message>
    <message>
        <source>the node vanished</source>
        <translation>le nœud a disparu</translation>
    </message>
    <message>
        <source>opening it was interrupted</source>
        <translation>son ouverture a été interrompue</translation>
    </message>
    <message>
        <source>the node is device %1, but sysfs lists the port as %2</source>
        <translation>le nœud est le périphérique %1, mais sysfs indique %2 pour le port</translation>
    </message>
    <message>
        <source>not a terminal</source>
        <translation>pas un terminal</translation>
    </message>
    <message>
        <source>not a serial port</source>
        <translation>pas un port série</translation>
    </message>
    <message>
        <source>the driver does not report an RS-485 mode</source>
        <translation>le pilote n'indique aucun mode RS-485</translation>
    </message>
    <message>
        <source>the driver has no RS-485 support (TIOCSRS485: %1)</source>
        <translation>le pilote ne prend pas en charge le RS-485 (TIOCSRS485 : %1)</translation>
    </message>
    <message>
        <source>TIOCSRS485: %1</source>
        <translation>TIOCSRS485 : %1</translation>
    </message>
    <message>
        <source>reading the mode back: %1</source>
        <translation>relecture du mode : %1</translation>
    </message>
</context>
<context>
    <name>PortScanner</name>
    <message>
        <source>%1: not a file</source>
        <translation>%1 : pas un fichier</translation>
    </message>
    <message>
        <source>%1: leads out of %2, not followed</source>
        <translation>%1 : mène hors de %2, non suivi</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>RTS unchanged while sending</source>
        <translation>RTS inchangé pendant l'émission</translation>
    </message>
    <message>
        <source>RTS high while sending</source>
        <translation>RTS haut pendant l'émission</translation>
    </message>
    <message>
        <source>RTS high after sending</source>
        <translation>RTS haut après l'émission</translation>
    </message>
    <message>
        <source>on, %1, delays %2 ms before and %3 ms after</source>
        <translation>activé, %1, délais de %2 ms avant et %3 ms après</translation>
    </message>
</context>
<context>
    <name>PortsReport</name>
    <message>
        <source>Choices: none recorded (mark the ports in the configuration sheet, or give --clock and --protocol)</source>
        <translation>Choix : aucun enregistré (cochez les ports dans la fiche de configuration, ou indiquez --clock et --protocol)</translation>
    </message>
    <message>
        <source>clock not chosen</source>
        <translation>horloge non choisie</translation>
    </message>
    <message>
        <source>protocol not chosen</source>
        <translation>protocole non choisi</translation>
    </message>
    <message>
        <source>Choices (%1): %2</source>
        <translation>Choix (%1) : %2</translation>
    </message>
    <message>
        <source>the configuration sheet&apos;s record</source>
        <translation>l'enregistrement de la fiche de configuration</translation>
    </message>
    <message>
        <source>the command line</source>
        <translation>la ligne de commande</translation>
    </message>
    <message>
        <source>not opened</source>
        <translation>non ouvert</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>non lu : %1</translation>
    </message>
    <message>
        <source>baud base %1, RS-485 %2</source>
        <translation>base de débit %1, RS-485 %2</translation>
    </message>
    <message>
        <source>unknown (%1)</source>
        <translation>inconnu (%1)</translation>
    </message>
    <message>
        <source>    fix: %1
</source>
        <translation>    correction : %1
</translation>
    </message>
    <message>
        <source>Result: %1 (%2 %3)
</source>
        <translation>Résultat : %1 (%2 %3)
</translation>
    </message>
    <message>
        <source>the motherboard (legacy)</source>
        <translation>la carte mère (port hérité)</translation>
    </message>
    <message>
        <source>PCI %1 (%2:%3, class %4)</source>
        <translation>PCI %1 (%2:%3, classe %4)</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>The serial ports could not be listed: %1
</source>
        <translation>Les ports série n'ont pas pu être listés : %1
</translation>
    </message>
    <message>
        <source>  kernel: %1
</source>
        <translation>  noyau : %1
</translation>
    </message>
    <message>
        <source>  not read: %1
</source>
        <translation>  non lu : %1
</translation>
    </message>
    <message>
        <source>No serial port with a UART found.
</source>
        <translation>Aucun port série avec UART trouvé.
</translation>
    </message>
    <message>
        <source>--check exits with</source>
        <translation>--check se termine avec le code</translation>
    </message>
    <message>
        <source>exit status</source>
        <translation>code de sortie</translation>
    </message>
    <message>
        <source>port %1: %2 %3</source>
        <extracomment>One port&apos;s choices: %1 the port&apos;s number, %2 the clock, %3 the protocol</extracomment>
        <translation>port %1&#xa0;: %2 %3</translation>
    </message>
    <message>
        <source>%1 %2 (the card&apos;s port %3), on %4; clock %5 Hz, baud base %6; group %7, access %8
</source>
        <extracomment>%1 the port, %2 its device node, %3 its number on the card, %4 what it is attached to, %5 the UART&apos;s clock, %6 the baud base, %7 the node&apos;s group, %8 the access</extracomment>
        <translation>%1 %2 (port %3 de la carte), sur %4&#xa0;; horloge %5 Hz, base de débit %6&#xa0;; groupe %7, accès %8
</translation>
    </message>
    <message>
        <source>%1 %2, on %3; clock %4 Hz, baud base %5; group %6, access %7
</source>
        <extracomment>%1 the port, %2 its device node, %3 what it is attached to, %4 the UART&apos;s clock, %5 the baud base, %6 the node&apos;s group, %7 the access</extracomment>
        <translation>%1 %2, sur %3&#xa0;; horloge %4 Hz, base de débit %5&#xa0;; groupe %6, accès %7
</translation>
    </message>
</context>
<context>
    <name>ReadableForms</name>
    <message>
        <source>en</source>
        <extracomment>Not shown: the locale, as a language code, whose forms numbers and dates take where the program writes them for people. Write this catalogue&apos;s language (de, fr, es).</extracomment>
        <translation>fr</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm</source>
        <extracomment>The form of a date and time of day (Qt&apos;s date format: dd day, MM month, yyyy year, HH hour, mm minute); the numbers only, in the order and with the separators usual in this language.</extracomment>
        <translation>dd/MM/yyyy HH:mm</translation>
    </message>
</context>
<context>
    <name>SheetRecord</name>
    <message>
        <source>it is damaged (%1)</source>
        <translation>il est endommagé (%1)</translation>
    </message>
    <message>
        <source>it ends within a line</source>
        <translation>il se termine au milieu d'une ligne</translation>
    </message>
    <message>
        <source>line %1 repeats a section</source>
        <translation>la ligne %1 répète une section</translation>
    </message>
    <message>
        <source>it is not a settings file this program wrote (line %1)</source>
        <translation>ce n'est pas un fichier de réglages écrit par ce programme (ligne %1)</translation>
    </message>
    <message>
        <source>it holds values this program never writes (line %1)</source>
        <translation>il contient des valeurs que ce programme n'écrit jamais (ligne %1)</translation>
    </message>
    <message>
        <source>line %1 repeats an entry</source>
        <translation>la ligne %1 répète une entrée</translation>
    </message>
    <message>
        <source>it holds entries this program never writes (line %1)</source>
        <translation>il contient des entrées que ce programme n'écrit jamais (ligne %1)</translation>
    </message>
    <message>
        <source>port %1&apos;s choices are missing</source>
        <translation>les choix du port %1 manquent</translation>
    </message>
    <message>
        <source>port %1 has no choices</source>
        <translation>le port %1 n'a aucun choix</translation>
    </message>
    <message>
        <source>port %1&apos;s choice %2 is incomplete</source>
        <translation>le choix %2 du port %1 est incomplet</translation>
    </message>
    <message>
        <source>port %1&apos;s choice %2 is not one of this card&apos;s</source>
        <translation>le choix %2 du port %1 n'existe pas pour cette carte</translation>
    </message>
    <message>
        <source>port %1 is missing</source>
        <translation>le port %1 manque</translation>
    </message>
    <message>
        <source>port %1&apos;s mark is missing</source>
        <translation>la coche du port %1 manque</translation>
    </message>
    <message>
        <source>port %1&apos;s mark reads &quot;%2&quot;</source>
        <translation>la coche du port %1 vaut « %2 »</translation>
    </message>
    <message>
        <source>port %1&apos;s date is missing</source>
        <translation>la date du port %1 manque</translation>
    </message>
    <message>
        <source>port %1&apos;s date reads &quot;%2&quot;</source>
        <translation>la date du port %1 vaut « %2 »</translation>
    </message>
    <message>
        <source>it holds no record of this program</source>
        <translation>il ne contient aucun enregistrement de ce programme</translation>
    </message>
    <message>
        <source>it was written by a newer version of this program (format %1)</source>
        <translation>il a été écrit par une version plus récente de ce programme (format %1)</translation>
    </message>
    <message>
        <source>it holds sections this program never writes (line %1)</source>
        <translation>il contient des sections que ce programme n'écrit jamais (ligne %1)</translation>
    </message>
    <message>
        <source>its permissions could not be kept: %1</source>
        <translation>ses droits d'accès n'ont pas pu être conservés : %1</translation>
    </message>
    <message>
        <source>writing failed: %1</source>
        <translation>l'écriture a échoué : %1</translation>
    </message>
    <message>
        <source>writing to the disk failed: %1</source>
        <translation>l'écriture sur le disque a échoué : %1</translation>
    </message>
    <message>
        <source>its folder could not be opened: %1</source>
        <translation>son dossier n'a pas pu être ouvert : %1</translation>
    </message>
    <message>
        <source>its folder could not be written to the disk: %1</source>
        <translation>son dossier n'a pas pu être écrit sur le disque : %1</translation>
    </message>
    <message>
        <source>its folder could not be closed: %1</source>
        <translation>son dossier n'a pas pu être fermé : %1</translation>
    </message>
    <message>
        <source>no file could be made beside it: %1</source>
        <translation>aucun fichier n'a pu être créé à côté : %1</translation>
    </message>
    <message>
        <source>closing failed: %1</source>
        <translation>la fermeture a échoué : %1</translation>
    </message>
    <message>
        <source>it could not be replaced: %1</source>
        <translation>il n'a pas pu être remplacé : %1</translation>
    </message>
    <message>
        <source>it is larger than any record of this program</source>
        <translation>il est plus grand que tout enregistrement de ce programme</translation>
    </message>
    <message>
        <source>it could not be read (%1)</source>
        <translation>il n'a pas pu être lu (%1)</translation>
    </message>
    <message>
        <source>The earlier record %1 was not used because %2; it was kept as %3. This sheet started empty.</source>
        <translation>L'enregistrement précédent %1 n'a pas été utilisé car %2 ; il a été conservé sous %3. Cette fiche a été ouverte vide.</translation>
    </message>
    <message>
        <source>The earlier record %1 was not used because %2, and it could not be kept aside (%3). This sheet started empty and is not saved.</source>
        <translation>L'enregistrement précédent %1 n'a pas été utilisé car %2, et il n'a pas pu être mis de côté (%3). Cette fiche a été ouverte vide et n'est pas sauvegardée.</translation>
    </message>
    <message>
        <source>the record is not saved in this session</source>
        <translation>l'enregistrement n'est pas sauvegardé pendant cette session</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>le dossier %1 n'a pas pu être créé</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>c&apos;est un dossier et non un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation>c&apos;est une FIFO et non un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>c&apos;est un périphérique et non un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>c&apos;est un socket et non un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a regular file</source>
        <translation>c&apos;est un lien symbolique et non un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is not a file (a folder)</source>
        <translation>ce n&apos;est pas un fichier (un dossier)</translation>
    </message>
    <message>
        <source>it is not a file (a FIFO)</source>
        <translation>ce n&apos;est pas un fichier (une FIFO)</translation>
    </message>
    <message>
        <source>it is not a file (a device)</source>
        <translation>ce n&apos;est pas un fichier (un périphérique)</translation>
    </message>
    <message>
        <source>it is not a file (a socket)</source>
        <translation>ce n&apos;est pas un fichier (un socket)</translation>
    </message>
    <message>
        <source>it is not a file (a symbolic link)</source>
        <translation>ce n&apos;est pas un fichier (un lien symbolique)</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
</context>
<context>
    <name>SupportText</name>
    <message>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
        <extracomment>The technical-support window, first paragraph. %1 the company&apos;s name, %2 when and where to call (from the page&apos;s layout: &quot;weekdays from 8:00 a.m. ... at (555) 013-2400&quot;).</extracomment>
        <translation>Il existe plusieurs moyens d'obtenir une assistance technique. Le premier et le plus rapide consiste à parcourir les sections concernées du manuel. Certaines questions demandent cependant une aide personnalisée, et %1 se tient prêt à vous l'apporter. Vous pouvez nous appeler %2 pour toute question sur nos produits.</translation>
    </message>
    <message>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Tessaly CD at hand.</source>
        <translation>Afin de vous offrir l'assistance la meilleure et la plus rapide possible, nous vous demandons d'être devant votre ordinateur lorsque vous appelez et d'avoir à portée de main le manuel du produit %1 et le CD Software Tessaly.</translation>
    </message>
</context>
<context>
    <name>TBoardHighlight</name>
    <message>
        <source>%1, port %2</source>
        <extracomment>A circle&apos;s spoken name: %1 the option, %2 the number of the port it sets</extracomment>
        <translation>%1, port %2</translation>
    </message>
    <message>
        <source>%1: %2, port %3</source>
        <extracomment>A circle&apos;s spoken name: %1 the option, %2 what the circle marks on the card (&quot;RS-422 jumper&quot;), %3 the number of the port it sets</extracomment>
        <translation>%1&#xa0;: %2, port %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A circle&apos;s spoken name: %1 the option, %2 what the circle marks on the card (&quot;RS-422 jumper&quot;)</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TConfigurationSheetForm</name>
    <message>
        <source>Port 1 (upper connector)</source>
        <translation>Port 1 (connecteur du haut)</translation>
    </message>
    <message>
        <source>Port 2 (lower connector)</source>
        <translation>Port 2 (connecteur du bas)</translation>
    </message>
    <message>
        <source>Port &amp;1 set on the card</source>
        <translation>Port &amp;1 réglé sur la carte</translation>
    </message>
    <message>
        <source>Port &amp;2 set on the card</source>
        <translation>Port &amp;2 réglé sur la carte</translation>
    </message>
    <message>
        <source>Configuration sheet</source>
        <translation>Fiche de configuration</translation>
    </message>
    <message>
        <source>&amp;Restore recorded choices</source>
        <translation>&amp;Rétablir les choix enregistrés</translation>
    </message>
    <message>
        <source>&amp;Clear marks</source>
        <translation>&amp;Effacer les coches</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Enregistrer en P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Cop&amp;y as text</source>
        <translation>Copier en &amp;texte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The record was changed by another instance of this program; the sheet shows it as saved now.</source>
        <translation>L'enregistrement a été modifié par une autre instance de ce programme ; la fiche l'affiche tel qu'il est sauvegardé maintenant.</translation>
    </message>
    <message>
        <source>The marks could not be saved: %1.</source>
        <translation>Les coches n'ont pas pu être sauvegardées : %1.</translation>
    </message>
    <message>
        <source>Set on the card %1, with these choices:</source>
        <translation>Réglé sur la carte le %1, avec ces choix :</translation>
    </message>
    <message>
        <source>Not yet set. The page&apos;s choices now:</source>
        <translation>Pas encore réglé. Choix actuels de la page :</translation>
    </message>
    <message>
        <source>The page now differs:</source>
        <translation>La page diffère désormais :</translation>
    </message>
    <message>
        <source>The sheet could not be saved as %1: %2</source>
        <translation>La fiche n'a pas pu être enregistrée sous %1 : %2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The sheet could not be printed.</source>
        <translation>La fiche n'a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>Configuration &amp;sheet…</source>
        <translation>&amp;Fiche de configuration…</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Instructions for Settings utility</source>
        <translation>Instructions du programme de configuration</translation>
    </message>
    <message>
        <source>How to use this program</source>
        <translation>Mode d'emploi</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
</context>
<context>
    <name>TLinuxPortsForm</name>
    <message>
        <source>After installing the card on Linux</source>
        <translation>Après l'installation de la carte sous Linux</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Device node</source>
        <translation>Nœud de périphérique</translation>
    </message>
    <message>
        <source>Attached to</source>
        <translation>Rattaché à</translation>
    </message>
    <message>
        <source>Clock (Hz)</source>
        <translation>Horloge (Hz)</translation>
    </message>
    <message>
        <source>Baud base</source>
        <translation>Base de débit</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Read/write</source>
        <translation>Lecture/écriture</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Noyau</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Checking opens each of the card&apos;s ports to read the kernel&apos;s settings. Nothing is sent and the line settings stay as they are, but opening a port raises its RTS and DTR lines for a moment: on a running RS-485 line that may disturb traffic.

Check the ports?</source>
        <translation>La vérification ouvre chacun des ports de la carte pour lire les réglages du noyau. Rien n'est émis et les paramètres de ligne restent inchangés, mais l'ouverture d'un port lève un instant ses lignes RTS et DTR : sur une ligne RS-485 en service, cela peut perturber le trafic.

Vérifier les ports ?</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>the motherboard (legacy port)</source>
        <translation>la carte mère (port hérité)</translation>
    </message>
    <message>
        <source>PCI %1 (%2:%3, class %4)</source>
        <extracomment>%1 the PCI address, %2:%3 vendor and device ids, %4 the class code</extracomment>
        <translation>PCI %1 (%2:%3, classe %4)</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <comment>a device node that does not exist</comment>
        <translation>%1 (absent)</translation>
    </message>
    <message>
        <source>no node</source>
        <translation>aucun nœud</translation>
    </message>
    <message>
        <source>&amp;Copy commands</source>
        <translation>&amp;Copier les commandes</translation>
    </message>
    <message>
        <source>&amp;Save udev rule…</source>
        <translation>&amp;Enregistrer la règle udev…</translation>
    </message>
    <message>
        <source>&amp;Rescan</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <source>Check &amp;ports</source>
        <translation>&amp;Vérifier les ports</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Serial p&amp;orts on this machine:</source>
        <translation>&amp;Ports série de cette machine :</translation>
    </message>
    <message>
        <source>S&amp;teps for the choices on the card page:</source>
        <translation>É&amp;tapes pour les choix de la page de la carte :</translation>
    </message>
    <message>
        <source>Check ports</source>
        <translation>Vérifier les ports</translation>
    </message>
    <message>
        <source>The ports could not be listed: %1.</source>
        <translation>Les ports n'ont pas pu être listés : %1.</translation>
    </message>
    <message>
        <source>No serial port with a UART found in %1.</source>
        <translation>Aucun port série avec UART trouvé dans %1.</translation>
    </message>
    <message>
        <source>Not read: %1.</source>
        <extracomment>%1 lists ports and what of them could not be read, separated by semicolons</extracomment>
        <translation>Non lus : %1.</translation>
    </message>
    <message>
        <source>not read at the check</source>
        <translation>non lu lors de la vérification</translation>
    </message>
    <message>
        <source>The udev rule could not be saved to %1: %2</source>
        <extracomment>%1 the file, %2 the reason</extracomment>
        <translation>La règle udev n'a pas pu être enregistrée dans %1 : %2</translation>
    </message>
    <message>
        <source>Save udev rule</source>
        <translation>Enregistrer la règle udev</translation>
    </message>
    <message>
        <source>udev rules (*.rules);;All files (*)</source>
        <translation>Règles udev (*.rules);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>After installing on &amp;Linux</source>
        <translation>Après l'installation sous &amp;Linux</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>non lu : %1</translation>
    </message>
    <message>
        <source>baud base %1; RS-485 %2</source>
        <translation>base de débit %1 ; RS-485 %2</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>The main window&apos;s layout is broken: %1</source>
        <translation>La disposition de la fenêtre principale est défectueuse : %1</translation>
    </message>
    <message>
        <source>Setup</source>
        <extracomment>The message box&apos;s title, as the main window&apos;s</extracomment>
        <translation>Configuration</translation>
    </message>
</context>
<context>
    <name>TPCIForm</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TPopupForm</name>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminer</translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <source>No Card Found</source>
        <translation>Aucune carte trouvée</translation>
    </message>
    <message>
        <source>%1 Cards installed</source>
        <extracomment>The installed-card list&apos;s window title; %1 is the card&apos;s name</extracomment>
        <translation>Cartes %1 installées</translation>
    </message>
    <message>
        <source>Display %1 Cards Installed</source>
        <extracomment>File menu entry; %1 is the card&apos;s name</extracomment>
        <translation>Afficher les cartes %1 installées</translation>
    </message>
    <message>
        <source>Error: calibration begun, but OnGetCalibString isn&apos;t assigned.</source>
        <translation>Erreur : étalonnage commencé, mais OnGetCalibString n'est pas affecté.</translation>
    </message>
    <message>
        <source>OnGetCalibString Not Assigned</source>
        <translation>OnGetCalibString non affecté</translation>
    </message>
    <message>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <translation>Panne totale du convertisseur A/N. La carte n'est peut-être pas installée, ou elle l'est à une autre adresse de base.</translation>
    </message>
    <message>
        <source>Total A/D failure</source>
        <translation>Panne totale du convertisseur A/N</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>A calibration run&apos;s button, which starts the run again</extracomment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <extracomment>A calibration result line: %1 the channel&apos;s number, %2 its result (after a tab)</extracomment>
        <translation>Canal %1</translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <source>Technical Support</source>
        <translation>Assistance technique</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>TThreeJumper</name>
    <message>
        <source>shunt on %1 and middle pin</source>
        <extracomment>Spoken state of a three-pin jumper; %1 is the end pin&apos;s name (X1)</extracomment>
        <translation>shunt sur %1 et la broche du milieu</translation>
    </message>
    <message>
        <source>shunt on middle pin and %1</source>
        <extracomment>Spoken state of a three-pin jumper; %1 is the end pin&apos;s name (X4)</extracomment>
        <translation>shunt sur la broche du milieu et %1</translation>
    </message>
    <message>
        <source>open</source>
        <extracomment>Spoken state of a jumper with no shunt</extracomment>
        <translation>ouvert</translation>
    </message>
    <message>
        <source>shunt on left pin and middle pin</source>
        <extracomment>Spoken state of a three-pin jumper whose pins have no printed names</extracomment>
        <translation>shunt sur la broche gauche et la broche du milieu</translation>
    </message>
    <message>
        <source>shunt on middle pin and right pin</source>
        <extracomment>Spoken state of a three-pin jumper whose pins have no printed names</extracomment>
        <translation>shunt sur la broche du milieu et la broche droite</translation>
    </message>
</context>
<context>
    <name>TTwoJumper</name>
    <message>
        <source>fitted</source>
        <extracomment>Spoken state of a two-pin jumper: the shunt is fitted or left off</extracomment>
        <translation>placé</translation>
    </message>
    <message>
        <source>open</source>
        <translation>ouvert</translation>
    </message>
</context>
</TS>
