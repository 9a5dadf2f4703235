<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CardOptions</name>
    <message>
        <source>Communication Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Termination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termination on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termination off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Termination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fitted, RS422 open</source>
        <extracomment>%1 is the RS485-A or RS485-B jumper; RS422 and both names are printed on the card</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS422 fitted, %1 open</source>
        <extracomment>%1 is the RS485-A or RS485-B jumper; RS422 and both names are printed on the card</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fitted</source>
        <extracomment>%1 is a jumper&apos;s name printed on the card (LDO, LDI)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 open</source>
        <extracomment>%1 is a jumper&apos;s name printed on the card (LDO, LDI)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shunt on X1 (one jumper for both ports)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shunt on X4 (one jumper for both ports)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print the serial ports, the kernel&apos;s view of the card&apos;s ports and how they compare with the recorded jumper choices, and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --ports or --check: print JSON.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare the card&apos;s ports with the recorded jumper choices; exit status 0 when they match, 1 when something does not, 2 when it cannot tell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --ports or --check: read sysfs only, open no port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --ports or --check: compare with this clock jumper (X1 or X4) instead of the record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --clock: compare with this protocol (rs422 or rs485).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set RS-485 mode on &lt;port&gt; (/dev/ttySN) on or off, or show it, and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --rs485 on: RTS high while sending (default).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --rs485 on: RTS high after sending.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --rs485 on: RTS delay before sending.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --rs485 on: RTS delay after sending.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows how to set the jumpers of the QX-LINK-2 serial card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --rs485: the port, /dev/ttySN.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the recorded configuration sheet to &lt;file&gt; as a PDF, or as plain text to standard output when &lt;file&gt; is -, and exit.</source>
        <extracomment>&lt;file&gt; is the option&apos;s value name as the help shows it; keep it as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the window &lt;factor&gt; times larger (a number from 1 to 4, such as 1.5 or 2): Qt&apos;s scale factor for this program.</source>
        <extracomment>&lt;factor&gt; is the option&apos;s value name as the help shows it; keep it as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--scale needs a number from 1 to 4, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given on the command line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos;.
</source>
        <extracomment>%1 is the program&apos;s name, %2 what is wrong; the second line says how to get help.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>needs a graphical desktop session, but neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <extracomment>Printed after the program&apos;s name and a colon.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>running on X11 (XWayland) on this Wayland session, so that the option windows open beside their circles; set QT_QPA_PLATFORM=wayland to run natively</source>
        <extracomment>Printed after the program&apos;s name and a colon.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not set the scale factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--sheet goes with none of the port options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2. Nothing was changed. Without RS-485 support in the driver, the card may switch the direction by itself, or the application must drive RTS.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: RS-485 mode unknown: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: RS-485 %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: RS-485 was %2; the kernel now holds: %3
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the kernel did not take the change
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--clock and --protocol go together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--clock takes X1 or X4, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--protocol takes rs422 or rs485, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--rs485 takes on, off or show, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--rts-on-send, --rts-after-send and the delays go with --rs485 on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--rts-on-send and --rts-after-send exclude each other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes a whole number of milliseconds from 0 to %2, not &apos;%3&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--rs485 needs one port, such as %1/ttyS4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a serial port&apos;s node: only %2/ttyS followed by a number is opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--rs485 goes with none of --ports, --check, --json, --no-open, --clock and --protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--json, --no-open, --clock and --protocol go with --ports or --check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot write %2: %3</source>
        <extracomment>--sheet&apos;s failure: %1 the program, %2 the file, %3 why</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigurationSheet</name>
    <message>
        <source>%1: the page shows %2, %3 was recorded</source>
        <extracomment>%1 the option, %2 the entry the page shows, %3 the recorded entry</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jumper: %1</source>
        <extracomment>The jumper to set on the card, by its printed name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port %1: set on the card (%2)</source>
        <extracomment>%1 the port&apos;s number, %2 the date and time it was recorded</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port %1: not yet set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 configuration sheet</source>
        <extracomment>%1 is the card&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made %1</source>
        <extracomment>%1 is the date and time the sheet was made</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page&apos;s choices now:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page now differs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After installing the card on Linux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing recorded for this port yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not yet recorded: the page&apos;s choices now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option</source>
        <extracomment>The sheet&apos;s table: column headings</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jumper to set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <extracomment>A step&apos;s title, marked as a warning</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PDF could not be drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The serial ports could not be listed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeaderText</name>
    <message>
        <source>%1 Series Settings Program</source>
        <extracomment>The header line over the card page (Tahoma, one line across the window); %1 the card&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Settings Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No %1 Series Card Found</source>
        <extracomment>The header line when the driver finds no card; %1 the card&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No %1 Found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>%1 %2%3 Settings Program</source>
        <extracomment>The help&apos;s title. %1 the company, %2 the card&apos;s name, %3 the series word (&quot; Series&quot; or nothing, with its leading space). RTF: keep the placeholders as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{\cf1\fs24\b Yellow circles} provide information on configuring jumpers and switches.</source>
        <extracomment>RTF: keep the group {cf1<byte value="xc"/>s24<byte value="x8"/> ...} (the words in yellow, bold) and its control words.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{\cf2\fs24\b Blue circles} are informational only. They provide information on standard and optional features of the product family.</source>
        <extracomment>RTF: keep the group {cf2<byte value="xc"/>s24<byte value="x8"/> ...} (the words in blue, bold) and its control words.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{\cf3\fs24\b Red circles} handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the {\cf1 setup circles} (using the same settings) to configure this program, then perform the {\cf3 calibration circles}.</source>
        <extracomment>RTF: keep the groups {cf3<byte value="xc"/>s24<byte value="x8"/> ...}, {cf1 ...} and {cf3 ...} (words in red, bold; yellow; red) and their control words.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse over the highlight circles to see configuration or information popups for {\cf1 setup}, {\cf2 features}, and {\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
        <extracomment>RTF: keep the groups {cf1 ...}, {cf2 ...} and {cf3 ...} (words in yellow, blue, red).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{\fs32\b Note:} Make sure to set the jumpers for each option group \emdash  the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
        <extracomment>RTF: keep the group {<byte value="xc"/>s32<byte value="x8"/> ...} (a large bold word) and emdash (a long dash; the space after it belongs to the control word, the next one is the text&apos;s).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To see a list of %1 cards installed, click &quot;Display %1 Cards Installed&quot; under the File menu.</source>
        <extracomment>%1 is the card&apos;s name. The quoted words are the File menu&apos;s entry: write them as that entry&apos;s translation reads, without its &quot;&amp;&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HighlightMenu</name>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstallGuidance</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list of ports: %1 all but the last, separated by commas, %2 the last one</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No port of a PCI serial card found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No serial port (ttyS) is attached to a PCI serial controller (class 0x0700xx). Check that the card is seated and that the kernel found it.
Other serial ports of this machine: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 belongs to the PCI serial card at %2 (vendor %3, device %4).</source>
        <extracomment>%1 one port, %2 the PCI address, %3 and %4 the vendor and device ids</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 belong to the PCI serial card at %2 (vendor %3, device %4).</source>
        <extracomment>%1 a list of ports, %2 the PCI address, %3 and %4 the vendor and device ids</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other serial ports of this machine: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card&apos;s ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every baud rate is off by a factor of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every baud rate is off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock Rate not chosen yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose X1 or X4 under Clock Rate on the card page to check the clock the kernel assumes for each port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: clock unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clock the kernel assumes for %1 could not be read (its uartclk file is missing or not a number). With the jumper on %2 the UART runs at %3 Hz; set the baud base to match:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: clock does not match the %2 jumper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kernel assumes %1 Hz (baud base %2) for %3, but with the jumper on %4 the UART runs at %5 Hz (baud base %6): %7. Tell the kernel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install setserial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setserial tells the kernel a port&apos;s baud base; it comes in Debian&apos;s setserial package.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock Rate %1: nothing to do for %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kernel already assumes %1 Hz (baud base %2) for %3, as the %4 jumper sets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setserial lasts until the next start. This udev rule runs it whenever a port of the card appears; install it as %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No rule can match %1: the card&apos;s vendor and device IDs could not be read. Run setserial after each start instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the baud base permanent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make RS-485 mode permanent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS-485 mode lasts until the next start. This udev rule sets it whenever a port of the card appears; install it as %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>each of the card&apos;s ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication Protocol not chosen yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose RS-485 or RS-422 on the card page to see what the protocol needs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS-422: nothing to set in Linux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS-422 is a four-wire, full-duplex connection: the transmitter stays on and no software step is needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS-485: switch the transmitter off when not sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS-485 is a two-wire, half-duplex connection: the transmitter must be off while the port is not sending. Linux configures this per port with the TIOCSRS485 ioctl and a struct serial_rs485 whose flags hold SER_RS485_ENABLED and either SER_RS485_RTS_ON_SEND (RTS high while sending) or SER_RS485_RTS_AFTER_SEND (RTS high after sending), as the line driver needs. This program sets it on %1 (with --rts-after-send where the line driver needs that; write access to the port is enough, as for any program using it). Where the driver has no RS-485 support, TIOCSRS485 fails with ENOTTY; TIOCGRS485 does not tell, as it succeeds there too and reports flags 0 (RS-485 off). Without that support the card may switch the direction itself, or the application must drive RTS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot open %1 for reading and writing: opening it gives &quot;permission denied&quot;. The device nodes belong to the group %2; add yourself to it, then log out and in again:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device node for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kernel lists %1, but the device folder has no node for it; udev normally makes one when a port appears.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kernel lists %1, but the device folder has no node for them; udev normally makes one when a port appears.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not chosen yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on: %2; hardware only, nothing to set in Linux.</source>
        <extracomment>%1 the option (Output Termination), %2 what its jumpers do</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 off: %2; hardware only, nothing to set in Linux.</source>
        <extracomment>%1 the option (Output Termination), %2 what its jumpers do</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the LDO jumpers terminate the line in RS-485 mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the LDI jumpers terminate the input in RS-422 mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Warning: %2</source>
        <extracomment>A step&apos;s heading: %1 its number, %2 its title</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KitAccessibility</name>
    <message>
        <source>jumper</source>
        <extracomment>Spoken name of a jumper drawing without a label</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 jumper</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KitLayout</name>
    <message>
        <source>The card photograph could not be shown: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <extracomment>The title of the program&apos;s message boxes</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Communication Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS-422 jumper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS485-A jumper near the right edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Output Termination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LDO jumper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Input Termination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LDI jumper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock &amp;Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clock jumper (X1 / X4) near the top right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS485-B jumper near the right edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A crystal oscillator is located on the card. This oscillator permits selection of baud rates up to 115,200 with this jumper in the X1 position. 460,800 (4X UART clock) can be achieved by installing this jumper in the X4 position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set these jumpers to select input port termination in RS-422 mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termination on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termination off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set these jumpers to select port termination in RS-485 mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set one of these jumpers for each port to select whether the port will use the RS-485 or RS-422 protocol. RS-422 is a four-wire connection, and is generally limited to a two nodes. RS-485 is a two-wire half-duplex connection, but allows multiple nodes, making it very flexible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The RS-485 jumpers are labeled RS485-A and RS485-B, while the RS-422 jumpers are both labeled simply RS422.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H&amp;ow to use this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weekdays from 8:00 a.m. to 5:00 p.m. Pacific Time at (555) 013-2400</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortCheck</name>
    <message>
        <source>%1 is set: a program asking for %2 baud gets %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spd_cust is set without a custom divisor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an unknown spd_* flag is set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock Rate not chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the kernel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sysfs (the port was not opened)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the clock the kernel assumes could not be read (uartclk)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>baud base %1 in %2, but the %3 jumper gives %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>baud base %1 as the %2 jumper gives, but %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>baud base %1 in %2, as the %3 jumper gives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication Protocol not chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS-485 mode not read: the port was not opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS-485 mode unknown: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS-485 mode is off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS-485 mode %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no recorded choices to compare with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>does not match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot tell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the serial ports could not be listed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no port of a PCI serial card found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortReader</name>
    <message>
        <source>no such node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a link that leads nowhere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a link to something other than a character device, not followed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a character device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only %1/ttyS followed by a number is opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permission denied (the node belongs to the group %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>busy: another program holds it open for itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the node vanished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opening it was interrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the node is device %1, but sysfs lists the port as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a serial port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the driver does not report an RS-485 mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the driver has no RS-485 support (TIOCSRS485: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIOCSRS485: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading the mode back: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortScanner</name>
    <message>
        <source>%1: not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: leads out of %2, not followed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTS unchanged while sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTS high while sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTS high after sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on, %1, delays %2 ms before and %3 ms after</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortsReport</name>
    <message>
        <source>Choices: none recorded (mark the ports in the configuration sheet, or give --clock and --protocol)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clock not chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>protocol not chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choices (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the configuration sheet&apos;s record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the command line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>baud base %1, RS-485 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    fix: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result: %1 (%2 %3)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the motherboard (legacy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCI %1 (%2:%3, class %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2%3, on %4; clock %5 Hz, baud base %6; group %7, access %8
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (the card&apos;s port %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The serial ports could not be listed: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  kernel: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  not read: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No serial port with a UART found.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--check exits with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exit status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetRecord</name>
    <message>
        <source>it is damaged (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it ends within a line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 repeats a section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a settings file this program wrote (line %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds values this program never writes (line %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 repeats an entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds entries this program never writes (line %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port %1&apos;s choices are missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port %1 has no choices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port %1&apos;s choice %2 is incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port %1&apos;s choice %2 is not one of this card&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port %1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port %1&apos;s mark is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port %1&apos;s mark reads &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port %1&apos;s date is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port %1&apos;s date reads &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no record of this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it was written by a newer version of this program (format %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds sections this program never writes (line %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder</source>
        <extracomment>What a file name turned out to be; goes into &quot;it is %1, not a regular file&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its permissions could not be kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>writing failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>writing to the disk failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder could not be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder could not be written to the disk: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder could not be closed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <extracomment>%1 is what the file is instead (&quot;a folder&quot;, &quot;a FIFO&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file could be made beside it: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>closing failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be replaced: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a file (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than any record of this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The earlier record %1 was not used because %2; it was kept as %3. This sheet started empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The earlier record %1 was not used because %2, and it could not be kept aside (%3). This sheet started empty and is not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the record is not saved in this session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SupportText</name>
    <message>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
        <extracomment>The technical-support window, first paragraph. %1 the company&apos;s name, %2 when and where to call (from the page&apos;s layout: &quot;weekdays from 8:00 a.m. ... at (555) 013-2400&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Tessaly CD at hand.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBoardHighlight</name>
    <message>
        <source>, port %1</source>
        <extracomment>A circle&apos;s spoken name goes on with the port it sets; %1 is the port&apos;s number</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TConfigurationSheetForm</name>
    <message>
        <source>Port 1 (upper connector)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port 2 (lower connector)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port &amp;1 set on the card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port &amp;2 set on the card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore recorded choices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cop&amp;y as text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record was changed by another instance of this program; the sheet shows it as saved now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The marks could not be saved: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set on the card %1, with these choices:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not yet set. The page&apos;s choices now:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page now differs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet could not be saved as %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration &amp;sheet…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Instructions for Settings utility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to use this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLinuxPortsForm</name>
    <message>
        <source>After installing the card on Linux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attached to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read/write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking opens each of the card&apos;s ports to read the kernel&apos;s settings. Nothing is sent and the line settings stay as they are, but opening a port raises its RTS and DTR lines for a moment: on a running RS-485 line that may disturb traffic.

Check the ports?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the motherboard (legacy port)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCI %1 (%2:%3, class %4)</source>
        <extracomment>%1 the PCI address, %2:%3 vendor and device ids, %4 the class code</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <comment>a device node that does not exist</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save udev rule…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rescan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check &amp;ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial p&amp;orts on this machine:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;teps for the choices on the card page:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ports could not be listed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No serial port with a UART found in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not read: %1.</source>
        <extracomment>%1 lists ports and what of them could not be read, separated by semicolons</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not read at the check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The udev rule could not be saved to %1: %2</source>
        <extracomment>%1 the file, %2 the reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save udev rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>udev rules (*.rules);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After installing on &amp;Linux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>baud base %1; RS-485 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>The main window&apos;s layout is broken: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <extracomment>The message box&apos;s title, as the main window&apos;s</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPCIForm</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPopupForm</name>
    <message>
        <source>&amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <source>No Card Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Cards installed</source>
        <extracomment>The installed-card list&apos;s window title; %1 is the card&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display %1 Cards Installed</source>
        <extracomment>File menu entry; %1 is the card&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: calibration begun, but OnGetCalibString isn&apos;t assigned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OnGetCalibString Not Assigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total A/D failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>A calibration run&apos;s button, which starts the run again</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1</source>
        <extracomment>A calibration result line: %1 the channel&apos;s number, %2 its result (after a tab)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Series</source>
        <extracomment>Follows the card&apos;s name in the help&apos;s title, with its leading space</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <source>Technical Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TThreeJumper</name>
    <message>
        <source>left pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shunt on %1 and middle pin</source>
        <extracomment>Spoken state of a three-pin jumper; %1 is the end pin&apos;s name (X1)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shunt on middle pin and %1</source>
        <extracomment>Spoken state of a three-pin jumper; %1 is the end pin&apos;s name (X4)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open</source>
        <extracomment>Spoken state of a jumper with no shunt</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTwoJumper</name>
    <message>
        <source>fitted</source>
        <extracomment>Spoken state of a two-pin jumper: the shunt is fitted or left off</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
