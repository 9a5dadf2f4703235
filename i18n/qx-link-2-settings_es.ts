<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CardOptions</name>
    <message>
        <source>Communication Protocol</source>
        <translation>Protocolo de comunicación</translation>
    </message>
    <message>
        <source>Output Termination</source>
        <translation>Terminación de salida</translation>
    </message>
    <message>
        <source>Termination on</source>
        <translation>Term. activada</translation>
    </message>
    <message>
        <source>Termination off</source>
        <translation>Term. desactivada</translation>
    </message>
    <message>
        <source>Input Termination</source>
        <translation>Terminación de entrada</translation>
    </message>
    <message>
        <source>Clock Rate</source>
        <translation>Frecuencia de reloj</translation>
    </message>
    <message>
        <source>%1 fitted, RS422 open</source>
        <extracomment>%1 is the RS485-A or RS485-B jumper; RS422 and both names are printed on the card</extracomment>
        <translation>%1 colocado, RS422 abierto</translation>
    </message>
    <message>
        <source>RS422 fitted, %1 open</source>
        <extracomment>%1 is the RS485-A or RS485-B jumper; RS422 and both names are printed on the card</extracomment>
        <translation>RS422 colocado, %1 abierto</translation>
    </message>
    <message>
        <source>%1 fitted</source>
        <extracomment>%1 is a jumper&apos;s name printed on the card (LDO, LDI)</extracomment>
        <translation>%1 colocado</translation>
    </message>
    <message>
        <source>%1 open</source>
        <extracomment>%1 is a jumper&apos;s name printed on the card (LDO, LDI)</extracomment>
        <translation>%1 abierto</translation>
    </message>
    <message>
        <source>shunt on X1 (one jumper for both ports)</source>
        <translation>conector en X1 (para ambos puertos)</translation>
    </message>
    <message>
        <source>shunt on X4 (one jumper for both ports)</source>
        <translation>conector en X4 (para ambos puertos)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print the serial ports, the kernel&apos;s view of the card&apos;s ports and how they compare with the recorded jumper choices, and exit.</source>
        <translation>Muestra los puertos serie, lo que el kernel sabe de los puertos de la tarjeta y cómo se comparan con las selecciones de puentes registradas, y termina.</translation>
    </message>
    <message>
        <source>With --ports or --check: print JSON.</source>
        <translation>Con --ports o --check: salida en JSON.</translation>
    </message>
    <message>
        <source>Compare the card&apos;s ports with the recorded jumper choices; exit status 0 when they match, 1 when something does not, 2 when it cannot tell.</source>
        <translation>Compara los puertos de la tarjeta con las selecciones de puentes registradas; código de salida 0 si coinciden, 1 si algo no coincide, 2 si no se puede determinar.</translation>
    </message>
    <message>
        <source>With --ports or --check: read sysfs only, open no port.</source>
        <translation>Con --ports o --check: solo lee sysfs, no abre ningún puerto.</translation>
    </message>
    <message>
        <source>With --ports or --check: compare with this clock jumper (X1 or X4) instead of the record.</source>
        <translation>Con --ports o --check: compara con esta posición del puente de reloj (X1 o X4) en lugar de con el registro.</translation>
    </message>
    <message>
        <source>With --clock: compare with this protocol (rs422 or rs485).</source>
        <translation>Con --clock: compara con este protocolo (rs422 o rs485).</translation>
    </message>
    <message>
        <source>Set RS-485 mode on &lt;port&gt; (/dev/ttySN) on or off, or show it, and exit.</source>
        <translation>Activa o desactiva el modo RS-485 en &lt;port&gt; (/dev/ttySN), o lo muestra, y termina.</translation>
    </message>
    <message>
        <source>With --rs485 on: RTS high while sending (default).</source>
        <translation>Con --rs485 on: RTS en alto durante el envío (predeterminado).</translation>
    </message>
    <message>
        <source>With --rs485 on: RTS high after sending.</source>
        <translation>Con --rs485 on: RTS en alto tras el envío.</translation>
    </message>
    <message>
        <source>With --rs485 on: RTS delay before sending.</source>
        <translation>Con --rs485 on: retardo de RTS antes del envío.</translation>
    </message>
    <message>
        <source>With --rs485 on: RTS delay after sending.</source>
        <translation>Con --rs485 on: retardo de RTS después del envío.</translation>
    </message>
    <message>
        <source>Shows how to set the jumpers of the QX-LINK-2 serial card.</source>
        <translation>Muestra cómo colocar los puentes de la tarjeta serie QX-LINK-2.</translation>
    </message>
    <message>
        <source>With --rs485: the port, /dev/ttySN.</source>
        <translation>Con --rs485: el puerto, /dev/ttySN.</translation>
    </message>
    <message>
        <source>Write the recorded configuration sheet to &lt;file&gt; as a PDF, or as plain text to standard output when &lt;file&gt; is -, and exit.</source>
        <extracomment>&lt;file&gt; is the option&apos;s value name as the help shows it; keep it as it is.</extracomment>
        <translation>Escribe la hoja de configuración registrada en &lt;file&gt; como PDF, o como texto sin formato en la salida estándar si &lt;file&gt; es -, y termina.</translation>
    </message>
    <message>
        <source>Show the window &lt;factor&gt; times larger (a number from 1 to 4, such as 1.5 or 2): Qt&apos;s scale factor for this program.</source>
        <extracomment>&lt;factor&gt; is the option&apos;s value name as the help shows it; keep it as it is.</extracomment>
        <translation>Muestra la ventana &lt;factor&gt; veces más grande (un número de 1 a 4, como 1.5 o 2): el factor de escala de Qt para este programa.</translation>
    </message>
    <message>
        <source>--scale needs a number from 1 to 4, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given on the command line.</extracomment>
        <translation>--scale necesita un número de 1 a 4, no «%1»</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos;.
</source>
        <extracomment>%1 is the program&apos;s name, %2 what is wrong; the second line says how to get help.</extracomment>
        <translation>%1: %2
Pruebe «%1 --help».
</translation>
    </message>
    <message>
        <source>needs a graphical desktop session, but neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <extracomment>Printed after the program&apos;s name and a colon.</extracomment>
        <translation>necesita una sesión de escritorio gráfica, pero no está definida ni DISPLAY ni WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>running on X11 (XWayland) on this Wayland session, so that the option windows open beside their circles; set QT_QPA_PLATFORM=wayland to run natively</source>
        <extracomment>Printed after the program&apos;s name and a colon.</extracomment>
        <translation>se ejecuta en X11 (XWayland) en esta sesión de Wayland para que las ventanas de opciones se abran junto a sus círculos; defina QT_QPA_PLATFORM=wayland para ejecutarlo de forma nativa</translation>
    </message>
    <message>
        <source>could not set the scale factor</source>
        <translation>no se pudo establecer el factor de escala</translation>
    </message>
    <message>
        <source>--sheet goes with none of the port options</source>
        <translation>--sheet no se puede combinar con ninguna de las opciones de puertos</translation>
    </message>
    <message>
        <source>%1: %2. Nothing was changed. Without RS-485 support in the driver, the card may switch the direction by itself, or the application must drive RTS.
</source>
        <translation>%1: %2. No se ha cambiado nada. Si el controlador no es compatible con RS-485, la tarjeta puede conmutar la dirección por sí misma, o bien la aplicación debe controlar RTS.
</translation>
    </message>
    <message>
        <source>%1: RS-485 mode unknown: %2
</source>
        <translation>%1: modo RS-485 desconocido: %2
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
        <translation>%1: RS-485 antes: %2; el kernel tiene ahora: %3
</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>%1: the kernel did not take the change
</source>
        <translation>%1: el kernel no aplicó el cambio
</translation>
    </message>
    <message>
        <source>--clock and --protocol go together</source>
        <translation>--clock y --protocol deben usarse juntas</translation>
    </message>
    <message>
        <source>--clock takes X1 or X4, not &apos;%1&apos;</source>
        <translation>--clock admite X1 o X4, no «%1»</translation>
    </message>
    <message>
        <source>--protocol takes rs422 or rs485, not &apos;%1&apos;</source>
        <translation>--protocol admite rs422 o rs485, no «%1»</translation>
    </message>
    <message>
        <source>--rs485 takes on, off or show, not &apos;%1&apos;</source>
        <translation>--rs485 admite on, off o show, no «%1»</translation>
    </message>
    <message>
        <source>--rts-on-send, --rts-after-send and the delays go with --rs485 on</source>
        <translation>--rts-on-send, --rts-after-send y los retardos solo se usan con --rs485 on</translation>
    </message>
    <message>
        <source>--rts-on-send and --rts-after-send exclude each other</source>
        <translation>--rts-on-send y --rts-after-send se excluyen mutuamente</translation>
    </message>
    <message>
        <source>%1 takes a whole number of milliseconds from 0 to %2, not &apos;%3&apos;</source>
        <translation>%1 admite un número entero de milisegundos de 0 a %2, no «%3»</translation>
    </message>
    <message>
        <source>--rs485 needs one port, such as %1/ttyS4</source>
        <translation>--rs485 necesita un puerto, como %1/ttyS4</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a serial port&apos;s node: only %2/ttyS followed by a number is opened</source>
        <translation>«%1» no es el nodo de un puerto serie: solo se abre %2/ttyS seguido de un número</translation>
    </message>
    <message>
        <source>--rs485 goes with none of --ports, --check, --json, --no-open, --clock and --protocol</source>
        <translation>--rs485 no se puede combinar con --ports, --check, --json, --no-open, --clock ni --protocol</translation>
    </message>
    <message>
        <source>--json, --no-open, --clock and --protocol go with --ports or --check</source>
        <translation>--json, --no-open, --clock y --protocol solo se usan con --ports o --check</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>%1: cannot write %2: %3</source>
        <extracomment>--sheet&apos;s failure: %1 the program, %2 the file, %3 why</extracomment>
        <translation>%1: no se puede escribir %2: %3</translation>
    </message>
    <message>
        <source>the sheet</source>
        <translation>la hoja</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>el nombre de archivo está vacío</translation>
    </message>
</context>
<context>
    <name>ConfigurationSheet</name>
    <message>
        <source>%1: the page shows %2, %3 was recorded</source>
        <extracomment>%1 the option, %2 the entry the page shows, %3 the recorded entry</extracomment>
        <translation>%1: la página muestra %2, se registró %3</translation>
    </message>
    <message>
        <source>jumper: %1</source>
        <extracomment>The jumper to set on the card, by its printed name</extracomment>
        <translation>puente: %1</translation>
    </message>
    <message>
        <source>Port %1: set on the card (%2)</source>
        <extracomment>%1 the port&apos;s number, %2 the date and time it was recorded</extracomment>
        <translation>Puerto %1: configurado en la tarjeta (%2)</translation>
    </message>
    <message>
        <source>Port %1: not yet set</source>
        <translation>Puerto %1: aún sin configurar</translation>
    </message>
    <message>
        <source>%1 configuration sheet</source>
        <extracomment>%1 is the card&apos;s name</extracomment>
        <translation>Hoja de configuración de %1</translation>
    </message>
    <message>
        <source>Made %1</source>
        <extracomment>%1 is the date and time the sheet was made</extracomment>
        <translation>Creada: %1</translation>
    </message>
    <message>
        <source>The page&apos;s choices now:</source>
        <translation>Selecciones actuales de la página:</translation>
    </message>
    <message>
        <source>The page now differs:</source>
        <translation>Ahora la página difiere:</translation>
    </message>
    <message>
        <source>After installing the card on Linux</source>
        <translation>Después de instalar la tarjeta en Linux</translation>
    </message>
    <message>
        <source>Nothing recorded for this port yet.</source>
        <translation>Aún no hay nada registrado para este puerto.</translation>
    </message>
    <message>
        <source>Not yet recorded: the page&apos;s choices now.</source>
        <translation>Aún sin registrar: selecciones actuales de la página.</translation>
    </message>
    <message>
        <source>Option</source>
        <extracomment>The sheet&apos;s table: column headings</extracomment>
        <translation>Opción</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Jumper to set</source>
        <translation>Puente a colocar</translation>
    </message>
    <message>
        <source>As set</source>
        <translation>Cómo queda</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <extracomment>A step&apos;s title, marked as a warning</extracomment>
        <translation>Advertencia: %1</translation>
    </message>
    <message>
        <source>the PDF could not be drawn</source>
        <translation>no se pudo generar el PDF</translation>
    </message>
    <message>
        <source>The serial ports could not be listed</source>
        <translation>No se pudieron enumerar los puertos serie</translation>
    </message>
</context>
<context>
    <name>HeaderText</name>
    <message>
        <source>%1 Series Settings Program</source>
        <extracomment>The header line over the card page (Tahoma, one line across the window); %1 the card&apos;s name</extracomment>
        <translation>Programa de configuración de la serie %1</translation>
    </message>
    <message>
        <source>%1 Settings Program</source>
        <translation>Programa de configuración de %1</translation>
    </message>
    <message>
        <source>No %1 Series Card Found</source>
        <extracomment>The header line when the driver finds no card; %1 the card&apos;s name</extracomment>
        <translation>No se encontró ninguna tarjeta de la serie %1</translation>
    </message>
    <message>
        <source>No %1 Found</source>
        <translation>No se encontró ninguna %1</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
        <translation>Este programa le ayudará a configurar los puentes de opciones y los ajustes de este producto. La primera vez que use este programa, conviene que tenga el producto en la mano.</translation>
    </message>
    <message>
        <source>{\cf1\fs24\b Yellow circles} provide information on configuring jumpers and switches.</source>
        <extracomment>RTF: keep the group in braces and its control words as they stand (backslash-cf1, backslash-fs24, backslash-b: the words in yellow, bold).</extracomment>
        <translation>{\cf1\fs24\b Los círculos amarillos} explican cómo configurar los puentes y los interruptores.</translation>
    </message>
    <message>
        <source>{\cf2\fs24\b Blue circles} are informational only. They provide information on standard and optional features of the product family.</source>
        <extracomment>RTF: keep the group in braces and its control words as they stand (backslash-cf2, backslash-fs24, backslash-b: the words in blue, bold).</extracomment>
        <translation>{\cf2\fs24\b Los círculos azules} son solo informativos. Describen las funciones estándar y opcionales de la familia de productos.</translation>
    </message>
    <message>
        <source>{\cf3\fs24\b Red circles} handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the {\cf1 setup circles} (using the same settings) to configure this program, then perform the {\cf3 calibration circles}.</source>
        <extracomment>RTF: keep the three groups in braces and their control words as they stand (the first with backslash-cf3, backslash-fs24, backslash-b: words in red, bold; then backslash-cf1: yellow; backslash-cf3: red).</extracomment>
        <translation>{\cf3\fs24\b Los círculos rojos} se ocupan de la calibración y de los tipos de configuración que requieren controlar realmente el dispositivo. Vuelva a ejecutar este programa de configuración cuando la tarjeta esté instalada. Repita los {\cf1 círculos de configuración} (con los mismos ajustes) para configurar este programa y, después, realice los {\cf3 círculos de calibración}.</translation>
    </message>
    <message>
        <source>Mouse over the highlight circles to see configuration or information popups for {\cf1 setup}, {\cf2 features}, and {\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
        <extracomment>RTF: keep the three groups in braces and their control words as they stand (backslash-cf1, backslash-cf2, backslash-cf3: words in yellow, blue, red).</extracomment>
        <translation>Pase el puntero sobre los círculos resaltados para ver las ventanas de ayuda, con instrucciones o información, de {\cf1 configuración}, {\cf2 funciones} y {\cf3 calibración}. Haga clic en un círculo resaltado para que su ventana de ayuda permanezca en pantalla. Puede tener en pantalla a la vez tantas ventanas de ayuda como desee, o todas.</translation>
    </message>
    <message>
        <source>{\fs32\b Note:} Make sure to set the jumpers for each option group \emdash  the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
        <extracomment>RTF: keep the group in braces and its control words as they stand (backslash-fs32, backslash-b: a large bold word), and backslash-emdash (a long dash; the space after it belongs to the control word, the next one is the text&apos;s).</extracomment>
        <translation>{\fs32\b Nota:} Asegúrese de colocar los puentes de cada grupo de opciones \emdash  las opciones de configuración de cada puerto se tratan de la misma forma; este programa muestra la configuración una sola vez, pero debe realizarla para cada grupo de opciones de su dispositivo.</translation>
    </message>
    <message>
        <source>To see a list of %1 cards installed, click &quot;Display %1 Cards Installed&quot; under the File menu.</source>
        <extracomment>%1 is the card&apos;s name. The quoted words are the File menu&apos;s entry: write them as that entry&apos;s translation reads, without its &quot;&amp;&quot;.</extracomment>
        <translation>Para ver una lista de las tarjetas %1 instaladas, haga clic en «Mostrar las tarjetas %1 instaladas» en el menú Archivo.</translation>
    </message>
    <message>
        <source>%1 %2 Series Settings Program</source>
        <extracomment>The help&apos;s title. %1 the company, %2 the card&apos;s name (a series of cards).</extracomment>
        <translation>Programa de configuración de la serie %2 de %1</translation>
    </message>
    <message>
        <source>%1 %2 Settings Program</source>
        <extracomment>The help&apos;s title. %1 the company, %2 the card&apos;s name.</extracomment>
        <translation>Programa de configuración de %2 de %1</translation>
    </message>
</context>
<context>
    <name>HighlightMenu</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <translation>Ca&amp;libración</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
</context>
<context>
    <name>InstallGuidance</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list of ports: %1 all but the last, separated by commas, %2 the last one</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>No port of a PCI serial card found</source>
        <translation>No se encontró ningún puerto de una tarjeta serie PCI</translation>
    </message>
    <message>
        <source>No serial port (ttyS) is attached to a PCI serial controller (class 0x0700xx). Check that the card is seated and that the kernel found it.
Other serial ports of this machine: %1.</source>
        <translation>Ningún puerto serie (ttyS) está conectado a un controlador serie PCI (clase 0x0700xx). Compruebe que la tarjeta está bien insertada y que el kernel la ha detectado.
Otros puertos serie de esta máquina: %1.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>%1 belongs to the PCI serial card at %2 (vendor %3, device %4).</source>
        <extracomment>%1 one port, %2 the PCI address, %3 and %4 the vendor and device ids</extracomment>
        <translation>%1 pertenece a la tarjeta serie PCI en %2 (fabricante %3, dispositivo %4).</translation>
    </message>
    <message>
        <source>%1 belong to the PCI serial card at %2 (vendor %3, device %4).</source>
        <extracomment>%1 a list of ports, %2 the PCI address, %3 and %4 the vendor and device ids</extracomment>
        <translation>%1 pertenecen a la tarjeta serie PCI en %2 (fabricante %3, dispositivo %4).</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Other serial ports of this machine: %1.</source>
        <translation>Otros puertos serie de esta máquina: %1.</translation>
    </message>
    <message>
        <source>The card&apos;s ports</source>
        <translation>Los puertos de la tarjeta</translation>
    </message>
    <message>
        <source>every baud rate is off by a factor of %1</source>
        <translation>todas las velocidades en baudios difieren en un factor de %1</translation>
    </message>
    <message>
        <source>every baud rate is off</source>
        <translation>todas las velocidades en baudios son incorrectas</translation>
    </message>
    <message>
        <source>Clock Rate not chosen yet</source>
        <translation>Frecuencia de reloj aún sin seleccionar</translation>
    </message>
    <message>
        <source>Choose X1 or X4 under Clock Rate on the card page to check the clock the kernel assumes for each port.</source>
        <translation>Seleccione X1 o X4 en Frecuencia de reloj, en la página de la tarjeta, para comprobar el reloj que el kernel supone para cada puerto.</translation>
    </message>
    <message>
        <source>%1: clock unknown</source>
        <translation>%1: reloj desconocido</translation>
    </message>
    <message>
        <source>The clock the kernel assumes for %1 could not be read (its uartclk file is missing or not a number). With the jumper on %2 the UART runs at %3 Hz; set the baud base to match:</source>
        <translation>No se pudo leer el reloj que el kernel supone para %1 (su archivo uartclk falta o no contiene un número). Con el puente en %2, la UART funciona a %3 Hz; ajuste la velocidad base en consecuencia:</translation>
    </message>
    <message>
        <source>%1: clock does not match the %2 jumper</source>
        <translation>%1: el reloj no coincide con el puente en %2</translation>
    </message>
    <message>
        <source>The kernel assumes %1 Hz (baud base %2) for %3, but with the jumper on %4 the UART runs at %5 Hz (baud base %6): %7. Tell the kernel:</source>
        <translation>El kernel supone %1 Hz (velocidad base %2) para %3, pero con el puente en %4 la UART funciona a %5 Hz (velocidad base %6): %7. Indíqueselo al kernel:</translation>
    </message>
    <message>
        <source>Install setserial</source>
        <translation>Instalar setserial</translation>
    </message>
    <message>
        <source>setserial tells the kernel a port&apos;s baud base; it comes in Debian&apos;s setserial package.</source>
        <translation>setserial indica al kernel la velocidad base de un puerto; se incluye en el paquete setserial de Debian.</translation>
    </message>
    <message>
        <source>Clock Rate %1: nothing to do for %2</source>
        <translation>Frecuencia de reloj %1: no hay nada que hacer en %2</translation>
    </message>
    <message>
        <source>The kernel already assumes %1 Hz (baud base %2) for %3, as the %4 jumper sets.</source>
        <translation>El kernel ya supone %1 Hz (velocidad base %2) para %3, como establece el puente en %4.</translation>
    </message>
    <message>
        <source>setserial lasts until the next start. This udev rule runs it whenever a port of the card appears; install it as %1:
%2</source>
        <translation>El efecto de setserial dura hasta el próximo arranque. Esta regla de udev lo ejecuta cada vez que aparece un puerto de la tarjeta; instálela como %1:
%2</translation>
    </message>
    <message>
        <source>No rule can match %1: the card&apos;s vendor and device IDs could not be read. Run setserial after each start instead.</source>
        <translation>Ninguna regla puede reconocer %1: no se pudieron leer los ID de fabricante y de dispositivo de la tarjeta. En su lugar, ejecute setserial después de cada arranque.</translation>
    </message>
    <message>
        <source>Make the baud base permanent</source>
        <translation>Hacer permanente la velocidad base</translation>
    </message>
    <message>
        <source>Make RS-485 mode permanent</source>
        <translation>Hacer permanente el modo RS-485</translation>
    </message>
    <message>
        <source>RS-485 mode lasts until the next start. This udev rule sets it whenever a port of the card appears; install it as %1:
%2</source>
        <translation>El modo RS-485 dura hasta el próximo arranque. Esta regla de udev lo establece cada vez que aparece un puerto de la tarjeta; instálela como %1:
%2</translation>
    </message>
    <message>
        <source>each of the card&apos;s ports</source>
        <translation>cada uno de los puertos de la tarjeta</translation>
    </message>
    <message>
        <source>Communication Protocol not chosen yet</source>
        <translation>Protocolo de comunicación aún sin seleccionar</translation>
    </message>
    <message>
        <source>Choose RS-485 or RS-422 on the card page to see what the protocol needs.</source>
        <translation>Seleccione RS-485 o RS-422 en la página de la tarjeta para ver lo que necesita el protocolo.</translation>
    </message>
    <message>
        <source>RS-422: nothing to set in Linux</source>
        <translation>RS-422: nada que configurar en Linux</translation>
    </message>
    <message>
        <source>RS-422 is a four-wire, full-duplex connection: the transmitter stays on and no software step is needed.</source>
        <translation>RS-422 es una conexión de cuatro hilos y dúplex completo: el transmisor permanece activado y no hace falta ningún paso de software.</translation>
    </message>
    <message>
        <source>RS-485: switch the transmitter off when not sending</source>
        <translation>RS-485: desactivar el transmisor mientras no se envía</translation>
    </message>
    <message>
        <source>RS-485 is a two-wire, half-duplex connection: the transmitter must be off while the port is not sending. Linux configures this per port with the TIOCSRS485 ioctl and a struct serial_rs485 whose flags hold SER_RS485_ENABLED and either SER_RS485_RTS_ON_SEND (RTS high while sending) or SER_RS485_RTS_AFTER_SEND (RTS high after sending), as the line driver needs. This program sets it on %1 (with --rts-after-send where the line driver needs that; write access to the port is enough, as for any program using it). Where the driver has no RS-485 support, TIOCSRS485 fails with ENOTTY; TIOCGRS485 does not tell, as it succeeds there too and reports flags 0 (RS-485 off). Without that support the card may switch the direction itself, or the application must drive RTS.</source>
        <translation>RS-485 es una conexión de dos hilos y semidúplex: el transmisor debe estar desactivado mientras el puerto no envía. Linux lo configura en cada puerto con el ioctl TIOCSRS485 y una struct serial_rs485 cuyo campo flags contiene SER_RS485_ENABLED y, además, SER_RS485_RTS_ON_SEND (RTS en alto durante el envío) o SER_RS485_RTS_AFTER_SEND (RTS en alto tras el envío), según lo que necesite el driver de línea. Este programa lo configura en %1 (con --rts-after-send si el driver de línea lo necesita; basta con tener acceso de escritura al puerto, como cualquier programa que lo use). Si el controlador no es compatible con RS-485, TIOCSRS485 falla con ENOTTY; TIOCGRS485 no permite saberlo, porque también funciona en ese caso y devuelve flags 0 (RS-485 desactivado). Sin esa compatibilidad, la tarjeta puede conmutar la dirección por sí misma, o bien la aplicación debe controlar RTS.</translation>
    </message>
    <message>
        <source>Access to %1</source>
        <translation>Acceso a %1</translation>
    </message>
    <message>
        <source>You cannot open %1 for reading and writing: opening it gives &quot;permission denied&quot;. The device nodes belong to the group %2; add yourself to it, then log out and in again:</source>
        <translation>No puede abrir %1 para lectura y escritura: al abrirlo se obtiene «permiso denegado». Los nodos de dispositivo pertenecen al grupo %2; añádase a él y, después, cierre la sesión y vuelva a iniciarla:</translation>
    </message>
    <message>
        <source>No device node for %1</source>
        <translation>No hay nodo de dispositivo para %1</translation>
    </message>
    <message>
        <source>The kernel lists %1, but the device folder has no node for it; udev normally makes one when a port appears.</source>
        <translation>El kernel muestra %1, pero la carpeta de dispositivos no tiene ningún nodo para él; udev suele crear uno cuando aparece un puerto.</translation>
    </message>
    <message>
        <source>The kernel lists %1, but the device folder has no node for them; udev normally makes one when a port appears.</source>
        <translation>El kernel muestra %1, pero la carpeta de dispositivos no tiene ningún nodo para ellos; udev suele crear uno cuando aparece un puerto.</translation>
    </message>
    <message>
        <source>%1: not chosen yet.</source>
        <translation>%1: aún sin seleccionar.</translation>
    </message>
    <message>
        <source>%1 on: %2; hardware only, nothing to set in Linux.</source>
        <extracomment>%1 the option (Output Termination), %2 what its jumpers do</extracomment>
        <translation>%1 activada: %2; solo hardware, nada que configurar en Linux.</translation>
    </message>
    <message>
        <source>%1 off: %2; hardware only, nothing to set in Linux.</source>
        <extracomment>%1 the option (Output Termination), %2 what its jumpers do</extracomment>
        <translation>%1 desactivada: %2; solo hardware, nada que configurar en Linux.</translation>
    </message>
    <message>
        <source>Termination</source>
        <translation>Terminación</translation>
    </message>
    <message>
        <source>the LDO jumpers terminate the line in RS-485 mode</source>
        <translation>los puentes LDO terminan la línea en modo RS-485</translation>
    </message>
    <message>
        <source>the LDI jumpers terminate the input in RS-422 mode</source>
        <translation>los puentes LDI terminan la entrada en modo RS-422</translation>
    </message>
    <message>
        <source>%1. Warning: %2</source>
        <extracomment>A step&apos;s heading: %1 its number, %2 its title</extracomment>
        <translation>%1. Advertencia: %2</translation>
    </message>
</context>
<context>
    <name>KitAccessibility</name>
    <message>
        <source>jumper</source>
        <extracomment>Spoken name of a jumper drawing without a label</extracomment>
        <translation>puente</translation>
    </message>
    <message>
        <source>%1 jumper</source>
        <translation>puente %1</translation>
    </message>
</context>
<context>
    <name>KitLayout</name>
    <message>
        <source>The card photograph could not be shown: %1.</source>
        <translation>No se pudo mostrar la fotografía de la tarjeta: %1.</translation>
    </message>
    <message>
        <source>Setup</source>
        <extracomment>The title of the program&apos;s message boxes</extracomment>
        <translation>Configuración</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>&amp;Communication Protocol</source>
        <translation>&amp;Protocolo de comunicación</translation>
    </message>
    <message>
        <source>RS-422 jumper</source>
        <translation>puente RS-422</translation>
    </message>
    <message>
        <source>RS485-A jumper near the right edge</source>
        <translation>puente RS485-A junto al borde derecho</translation>
    </message>
    <message>
        <source>&amp;Output Termination</source>
        <translation>Terminación de &amp;salida</translation>
    </message>
    <message>
        <source>LDO jumper</source>
        <translation>puente LDO</translation>
    </message>
    <message>
        <source>&amp;Input Termination</source>
        <translation>Terminación de &amp;entrada</translation>
    </message>
    <message>
        <source>LDI jumper</source>
        <translation>puente LDI</translation>
    </message>
    <message>
        <source>Clock &amp;Rate</source>
        <translation>Frecuencia de &amp;reloj</translation>
    </message>
    <message>
        <source>clock jumper (X1 / X4) near the top right</source>
        <translation>puente de reloj (X1 / X4) arriba a la derecha</translation>
    </message>
    <message>
        <source>RS485-B jumper near the right edge</source>
        <translation>puente RS485-B junto al borde derecho</translation>
    </message>
    <message>
        <source>A crystal oscillator is located on the card. This oscillator permits selection of baud rates up to 115,200 with this jumper in the X1 position. 460,800 (4X UART clock) can be achieved by installing this jumper in the X4 position.</source>
        <translation>La tarjeta lleva un oscilador de cristal. Con este puente en la posición X1, el oscilador permite seleccionar velocidades de hasta 115 200 baudios. Colocando este puente en la posición X4 se alcanzan 460 800 (reloj de UART 4X).</translation>
    </message>
    <message>
        <source>Set these jumpers to select input port termination in RS-422 mode.</source>
        <translation>Coloque estos puentes para seleccionar la terminación de entrada del puerto en modo RS-422.</translation>
    </message>
    <message>
        <source>Termination on</source>
        <translation>Term. activada</translation>
    </message>
    <message>
        <source>Termination off</source>
        <translation>Term. desactivada</translation>
    </message>
    <message>
        <source>Set these jumpers to select port termination in RS-485 mode.</source>
        <translation>Coloque estos puentes para seleccionar la terminación del puerto en modo RS-485.</translation>
    </message>
    <message>
        <source>Set one of these jumpers for each port to select whether the port will use the RS-485 or RS-422 protocol. RS-422 is a four-wire connection, and is generally limited to a two nodes. RS-485 is a two-wire half-duplex connection, but allows multiple nodes, making it very flexible.</source>
        <translation>Coloque uno de estos puentes en cada puerto para seleccionar si el puerto usará el protocolo RS-485 o RS-422. RS-422 es una conexión de cuatro hilos y, por lo general, se limita a dos nodos. RS-485 es una conexión semidúplex de dos hilos, pero admite varios nodos, lo que la hace muy flexible.</translation>
    </message>
    <message>
        <source>The RS-485 jumpers are labeled RS485-A and RS485-B, while the RS-422 jumpers are both labeled simply RS422.</source>
        <translation>Los puentes RS-485 llevan los rótulos RS485-A y RS485-B, mientras que los dos puentes RS-422 llevan simplemente el rótulo RS422.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>H&amp;ow to use this program</source>
        <translation>&amp;Cómo usar este programa</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>&amp;Soporte técnico</translation>
    </message>
    <message>
        <source>weekdays from 8:00 a.m. to 5:00 p.m. Pacific Time at (555) 013-2400</source>
        <translation>los días laborables de 8:00 a. m. a 5:00 p. m. (hora del Pacífico) al (555) 013-2400</translation>
    </message>
</context>
<context>
    <name>PortCheck</name>
    <message>
        <source>%1 is set: a program asking for %2 baud gets %3</source>
        <translation>%1 está activado: un programa que pida %2 baudios obtiene %3</translation>
    </message>
    <message>
        <source>spd_cust is set without a custom divisor</source>
        <translation>spd_cust está activado sin un divisor personalizado</translation>
    </message>
    <message>
        <source>an unknown spd_* flag is set</source>
        <translation>hay activado un flag spd_* desconocido</translation>
    </message>
    <message>
        <source>Clock Rate not chosen</source>
        <translation>Frecuencia de reloj sin seleccionar</translation>
    </message>
    <message>
        <source>the kernel</source>
        <translation>el kernel</translation>
    </message>
    <message>
        <source>sysfs (the port was not opened)</source>
        <translation>sysfs (no se abrió el puerto)</translation>
    </message>
    <message>
        <source>the clock the kernel assumes could not be read (uartclk)</source>
        <translation>no se pudo leer el reloj que supone el kernel (uartclk)</translation>
    </message>
    <message>
        <source>baud base %1 in %2, but the %3 jumper gives %4</source>
        <translation>velocidad base %1 en %2, pero el puente en %3 da %4</translation>
    </message>
    <message>
        <source>baud base %1 as the %2 jumper gives, but %3</source>
        <translation>velocidad base %1, la que da el puente en %2, pero %3</translation>
    </message>
    <message>
        <source>baud base %1 in %2, as the %3 jumper gives</source>
        <translation>velocidad base %1 en %2, la que da el puente en %3</translation>
    </message>
    <message>
        <source>Communication Protocol not chosen</source>
        <translation>Protocolo de comunicación sin seleccionar</translation>
    </message>
    <message>
        <source>RS-485 mode not read: the port was not opened</source>
        <translation>modo RS-485 no leído: no se abrió el puerto</translation>
    </message>
    <message>
        <source>RS-485 mode unknown: %1</source>
        <translation>modo RS-485 desconocido: %1</translation>
    </message>
    <message>
        <source>RS-485 mode is off</source>
        <translation>el modo RS-485 está desactivado</translation>
    </message>
    <message>
        <source>RS-485 mode %1</source>
        <translation>modo RS-485 %1</translation>
    </message>
    <message>
        <source>no recorded choices to compare with</source>
        <translation>no hay selecciones registradas con las que comparar</translation>
    </message>
    <message>
        <source>matches</source>
        <translation>coincide</translation>
    </message>
    <message>
        <source>does not match</source>
        <translation>no coincide</translation>
    </message>
    <message>
        <source>cannot tell</source>
        <translation>indeterminado</translation>
    </message>
    <message>
        <source>the serial ports could not be listed: %1</source>
        <translation>no se pudieron enumerar los puertos serie: %1</translation>
    </message>
    <message>
        <source>no port of a PCI serial card found</source>
        <translation>no se encontró ningún puerto de una tarjeta serie PCI</translation>
    </message>
</context>
<context>
    <name>PortReader</name>
    <message>
        <source>no such node</source>
        <translation>no existe el nodo</translation>
    </message>
    <message>
        <source>a link that leads nowhere</source>
        <translation>un enlace que no lleva a ninguna parte</translation>
    </message>
    <message>
        <source>a link to something other than a character device, not followed</source>
        <translation>un enlace a algo que no es un dispositivo de caracteres; no se sigue</translation>
    </message>
    <message>
        <source>not a character device</source>
        <translation>no es un dispositivo de caracteres</translation>
    </message>
    <message>
        <source>only %1/ttyS followed by a number is opened</source>
        <translation>solo se abre %1/ttyS seguido de un número</translation>
    </message>
    <message>
        <source>permission denied (the node belongs to the group %1)</source>
        <translation>permiso denegado (el nodo pertenece al grupo %1)</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>busy: another program holds it open for itself</source>
        <translation>ocupado: otro programa lo tiene abierto en exclusiva</translation>
    </message>
    <message>
        <source>the node vanished</source>
        <translation>el nodo ha desaparecido</translation>
    </message>
    <message>
        <source>opening it was interrupted</source>
        <translation>se interrumpió su apertura</translation>
    </message>
    <message>
        <source>the node is device %1, but sysfs lists the port as %2</source>
        <translation>el nodo es el dispositivo %1, pero sysfs indica que el puerto es %2</translation>
    </message>
    <message>
        <source>not a terminal</source>
        <translation>no es un terminal</translation>
    </message>
    <message>
        <source>not a serial port</source>
        <translation>no es un puerto serie</translation>
    </message>
    <message>
        <source>the driver does not report an RS-485 mode</source>
        <translation>el controlador no informa de ningún modo RS-485</translation>
    </message>
    <message>
        <source>the driver has no RS-485 support (TIOCSRS485: %1)</source>
        <translation>el controlador no es compatible con RS-485 (TIOCSRS485: %1)</translation>
    </message>
    <message>
        <source>TIOCSRS485: %1</source>
        <translation>TIOCSRS485: %1</translation>
    </message>
    <message>
        <source>reading the mode back: %1</source>
        <translation>al volver a leer el modo: %1</translation>
    </message>
</context>
<context>
    <name>PortScanner</name>
    <message>
        <source>%1: not a file</source>
        <translation>%1: no es un archivo</translation>
    </message>
    <message>
        <source>%1: leads out of %2, not followed</source>
        <translation>%1: lleva fuera de %2; no se sigue</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>RTS unchanged while sending</source>
        <translation>RTS sin cambios durante el envío</translation>
    </message>
    <message>
        <source>RTS high while sending</source>
        <translation>RTS en alto durante el envío</translation>
    </message>
    <message>
        <source>RTS high after sending</source>
        <translation>RTS en alto tras el envío</translation>
    </message>
    <message>
        <source>on, %1, delays %2 ms before and %3 ms after</source>
        <translation>activado, %1, retardos de %2 ms antes y %3 ms después</translation>
    </message>
</context>
<context>
    <name>PortsReport</name>
    <message>
        <source>Choices: none recorded (mark the ports in the configuration sheet, or give --clock and --protocol)</source>
        <translation>Selecciones: ninguna registrada (marque los puertos en la hoja de configuración o indique --clock y --protocol)</translation>
    </message>
    <message>
        <source>clock not chosen</source>
        <translation>reloj sin seleccionar</translation>
    </message>
    <message>
        <source>protocol not chosen</source>
        <translation>protocolo sin seleccionar</translation>
    </message>
    <message>
        <source>Choices (%1): %2</source>
        <translation>Selecciones (%1): %2</translation>
    </message>
    <message>
        <source>the configuration sheet&apos;s record</source>
        <translation>registro de la hoja de configuración</translation>
    </message>
    <message>
        <source>the command line</source>
        <translation>línea de comandos</translation>
    </message>
    <message>
        <source>not opened</source>
        <translation>no abierto</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>no leído: %1</translation>
    </message>
    <message>
        <source>baud base %1, RS-485 %2</source>
        <translation>velocidad base %1, RS-485 %2</translation>
    </message>
    <message>
        <source>unknown (%1)</source>
        <translation>desconocido (%1)</translation>
    </message>
    <message>
        <source>    fix: %1
</source>
        <translation>    solución: %1
</translation>
    </message>
    <message>
        <source>Result: %1 (%2 %3)
</source>
        <translation>Resultado: %1 (%2 %3)
</translation>
    </message>
    <message>
        <source>the motherboard (legacy)</source>
        <translation>la placa base (puerto heredado)</translation>
    </message>
    <message>
        <source>PCI %1 (%2:%3, class %4)</source>
        <translation>PCI %1 (%2:%3, clase %4)</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>The serial ports could not be listed: %1
</source>
        <translation>No se pudieron enumerar los puertos serie: %1
</translation>
    </message>
    <message>
        <source>  kernel: %1
</source>
        <translation>  kernel: %1
</translation>
    </message>
    <message>
        <source>  not read: %1
</source>
        <translation>  no leído: %1
</translation>
    </message>
    <message>
        <source>No serial port with a UART found.
</source>
        <translation>No se encontró ningún puerto serie con UART.
</translation>
    </message>
    <message>
        <source>--check exits with</source>
        <translation>--check termina con</translation>
    </message>
    <message>
        <source>exit status</source>
        <translation>código de salida</translation>
    </message>
    <message>
        <source>port %1: %2 %3</source>
        <extracomment>One port&apos;s choices: %1 the port&apos;s number, %2 the clock, %3 the protocol</extracomment>
        <translation>puerto %1: %2 %3</translation>
    </message>
    <message>
        <source>%1 %2 (the card&apos;s port %3), on %4; clock %5 Hz, baud base %6; group %7, access %8
</source>
        <extracomment>%1 the port, %2 its device node, %3 its number on the card, %4 what it is attached to, %5 the UART&apos;s clock, %6 the baud base, %7 the node&apos;s group, %8 the access</extracomment>
        <translation>%1 %2 (puerto %3 de la tarjeta), en %4; reloj %5 Hz, velocidad base %6; grupo %7, acceso %8
</translation>
    </message>
    <message>
        <source>%1 %2, on %3; clock %4 Hz, baud base %5; group %6, access %7
</source>
        <extracomment>%1 the port, %2 its device node, %3 what it is attached to, %4 the UART&apos;s clock, %5 the baud base, %6 the node&apos;s group, %7 the access</extracomment>
        <translation>%1 %2, en %3; reloj %4 Hz, velocidad base %5; grupo %6, acceso %7
</translation>
    </message>
</context>
<context>
    <name>ReadableForms</name>
    <message>
        <source>en</source>
        <extracomment>Not shown: the locale, as a language code, whose forms numbers and dates take where the program writes them for people. Write this catalogue&apos;s language (de, fr, es).</extracomment>
        <translation>es</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm</source>
        <extracomment>The form of a date and time of day (Qt&apos;s date format: dd day, MM month, yyyy year, HH hour, mm minute); the numbers only, in the order and with the separators usual in this language.</extracomment>
        <translation>dd/MM/yyyy H:mm</translation>
    </message>
</context>
<context>
    <name>SheetRecord</name>
    <message>
        <source>it is damaged (%1)</source>
        <translation>está dañado (%1)</translation>
    </message>
    <message>
        <source>it ends within a line</source>
        <translation>termina a mitad de una línea</translation>
    </message>
    <message>
        <source>line %1 repeats a section</source>
        <translation>la línea %1 repite una sección</translation>
    </message>
    <message>
        <source>it is not a settings file this program wrote (line %1)</source>
        <translation>no es un archivo de configuración escrito por este programa (línea %1)</translation>
    </message>
    <message>
        <source>it holds values this program never writes (line %1)</source>
        <translation>contiene valores que este programa nunca escribe (línea %1)</translation>
    </message>
    <message>
        <source>line %1 repeats an entry</source>
        <translation>la línea %1 repite una entrada</translation>
    </message>
    <message>
        <source>it holds entries this program never writes (line %1)</source>
        <translation>contiene entradas que este programa nunca escribe (línea %1)</translation>
    </message>
    <message>
        <source>port %1&apos;s choices are missing</source>
        <translation>faltan las selecciones del puerto %1</translation>
    </message>
    <message>
        <source>port %1 has no choices</source>
        <translation>el puerto %1 no tiene selecciones</translation>
    </message>
    <message>
        <source>port %1&apos;s choice %2 is incomplete</source>
        <translation>la selección %2 del puerto %1 está incompleta</translation>
    </message>
    <message>
        <source>port %1&apos;s choice %2 is not one of this card&apos;s</source>
        <translation>la selección %2 del puerto %1 no es de esta tarjeta</translation>
    </message>
    <message>
        <source>port %1 is missing</source>
        <translation>falta el puerto %1</translation>
    </message>
    <message>
        <source>port %1&apos;s mark is missing</source>
        <translation>falta la marca del puerto %1</translation>
    </message>
    <message>
        <source>port %1&apos;s mark reads &quot;%2&quot;</source>
        <translation>la marca del puerto %1 dice «%2»</translation>
    </message>
    <message>
        <source>port %1&apos;s date is missing</source>
        <translation>falta la fecha del puerto %1</translation>
    </message>
    <message>
        <source>port %1&apos;s date reads &quot;%2&quot;</source>
        <translation>la fecha del puerto %1 dice «%2»</translation>
    </message>
    <message>
        <source>it holds no record of this program</source>
        <translation>no contiene ningún registro de este programa</translation>
    </message>
    <message>
        <source>it was written by a newer version of this program (format %1)</source>
        <translation>lo escribió una versión más reciente de este programa (formato %1)</translation>
    </message>
    <message>
        <source>it holds sections this program never writes (line %1)</source>
        <translation>contiene secciones que este programa nunca escribe (línea %1)</translation>
    </message>
    <message>
        <source>its permissions could not be kept: %1</source>
        <translation>no se pudieron conservar sus permisos: %1</translation>
    </message>
    <message>
        <source>writing failed: %1</source>
        <translation>falló la escritura: %1</translation>
    </message>
    <message>
        <source>writing to the disk failed: %1</source>
        <translation>falló la escritura en el disco: %1</translation>
    </message>
    <message>
        <source>its folder could not be opened: %1</source>
        <translation>no se pudo abrir su carpeta: %1</translation>
    </message>
    <message>
        <source>its folder could not be written to the disk: %1</source>
        <translation>no se pudo escribir su carpeta en el disco: %1</translation>
    </message>
    <message>
        <source>its folder could not be closed: %1</source>
        <translation>no se pudo cerrar su carpeta: %1</translation>
    </message>
    <message>
        <source>no file could be made beside it: %1</source>
        <translation>no se pudo crear un archivo junto a él: %1</translation>
    </message>
    <message>
        <source>closing failed: %1</source>
        <translation>falló el cierre: %1</translation>
    </message>
    <message>
        <source>it could not be replaced: %1</source>
        <translation>no se pudo reemplazar: %1</translation>
    </message>
    <message>
        <source>it is larger than any record of this program</source>
        <translation>es mayor que cualquier registro de este programa</translation>
    </message>
    <message>
        <source>it could not be read (%1)</source>
        <translation>no se pudo leer (%1)</translation>
    </message>
    <message>
        <source>The earlier record %1 was not used because %2; it was kept as %3. This sheet started empty.</source>
        <translation>No se usó el registro anterior %1 porque %2; se conservó como %3. Esta hoja empezó vacía.</translation>
    </message>
    <message>
        <source>The earlier record %1 was not used because %2, and it could not be kept aside (%3). This sheet started empty and is not saved.</source>
        <translation>No se usó el registro anterior %1 porque %2, y no se pudo apartar (%3). Esta hoja empezó vacía y no se guarda.</translation>
    </message>
    <message>
        <source>the record is not saved in this session</source>
        <translation>el registro no se guarda en esta sesión</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>no se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>es una carpeta, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation>es una FIFO, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>es un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a regular file</source>
        <translation>es un enlace simbólico, no un archivo normal</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is not a file (a folder)</source>
        <translation>no es un archivo (una carpeta)</translation>
    </message>
    <message>
        <source>it is not a file (a FIFO)</source>
        <translation>no es un archivo (una FIFO)</translation>
    </message>
    <message>
        <source>it is not a file (a device)</source>
        <translation>no es un archivo (un dispositivo)</translation>
    </message>
    <message>
        <source>it is not a file (a socket)</source>
        <translation>no es un archivo (un socket)</translation>
    </message>
    <message>
        <source>it is not a file (a symbolic link)</source>
        <translation>no es un archivo (un enlace simbólico)</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
</context>
<context>
    <name>SupportText</name>
    <message>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
        <extracomment>The technical-support window, first paragraph. %1 the company&apos;s name, %2 when and where to call (from the page&apos;s layout: &quot;weekdays from 8:00 a.m. ... at (555) 013-2400&quot;).</extracomment>
        <translation>Hay varias formas de obtener soporte técnico. La primera y más rápida es consultar las secciones correspondientes del manual. Sin embargo, algunas preguntas requieren asistencia personal, y %1 está a su disposición para ofrecerle esa ayuda. Puede llamarnos %2 para cualquier pregunta sobre el producto.</translation>
    </message>
    <message>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Tessaly CD at hand.</source>
        <translation>Para ofrecerle el mejor soporte lo antes posible, le pedimos que, cuando llame, esté delante de su ordenador y tenga a mano el manual del producto %1 y el CD Software Tessaly.</translation>
    </message>
</context>
<context>
    <name>TBoardHighlight</name>
    <message>
        <source>%1, port %2</source>
        <extracomment>A circle&apos;s spoken name: %1 the option, %2 the number of the port it sets</extracomment>
        <translation>%1, puerto %2</translation>
    </message>
    <message>
        <source>%1: %2, port %3</source>
        <extracomment>A circle&apos;s spoken name: %1 the option, %2 what the circle marks on the card (&quot;RS-422 jumper&quot;), %3 the number of the port it sets</extracomment>
        <translation>%1: %2, puerto %3</translation>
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
        <translation>Puerto 1 (conector superior)</translation>
    </message>
    <message>
        <source>Port 2 (lower connector)</source>
        <translation>Puerto 2 (conector inferior)</translation>
    </message>
    <message>
        <source>Port &amp;1 set on the card</source>
        <translation>Puerto &amp;1 configurado en la tarjeta</translation>
    </message>
    <message>
        <source>Port &amp;2 set on the card</source>
        <translation>Puerto &amp;2 configurado en la tarjeta</translation>
    </message>
    <message>
        <source>Configuration sheet</source>
        <translation>Hoja de configuración</translation>
    </message>
    <message>
        <source>&amp;Restore recorded choices</source>
        <translation>&amp;Restaurar selecciones registradas</translation>
    </message>
    <message>
        <source>&amp;Clear marks</source>
        <translation>&amp;Borrar marcas</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Guardar como P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Cop&amp;y as text</source>
        <translation>Copiar como &amp;texto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The record was changed by another instance of this program; the sheet shows it as saved now.</source>
        <translation>Otra instancia de este programa cambió el registro; la hoja lo muestra ahora tal como está guardado.</translation>
    </message>
    <message>
        <source>The marks could not be saved: %1.</source>
        <translation>No se pudieron guardar las marcas: %1.</translation>
    </message>
    <message>
        <source>Set on the card %1, with these choices:</source>
        <translation>Configurado en la tarjeta el %1, con estas selecciones:</translation>
    </message>
    <message>
        <source>Not yet set. The page&apos;s choices now:</source>
        <translation>Aún sin configurar. Selecciones actuales de la página:</translation>
    </message>
    <message>
        <source>The page now differs:</source>
        <translation>Ahora la página difiere:</translation>
    </message>
    <message>
        <source>The sheet could not be saved as %1: %2</source>
        <translation>No se pudo guardar la hoja como %1: %2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The sheet could not be printed.</source>
        <translation>No se pudo imprimir la hoja.</translation>
    </message>
    <message>
        <source>Configuration &amp;sheet…</source>
        <translation>&amp;Hoja de configuración…</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Instructions for Settings utility</source>
        <translation>Instrucciones del programa de configuración</translation>
    </message>
    <message>
        <source>How to use this program</source>
        <translation>Cómo usar este programa</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Comenzar</translation>
    </message>
</context>
<context>
    <name>TLinuxPortsForm</name>
    <message>
        <source>After installing the card on Linux</source>
        <translation>Después de instalar la tarjeta en Linux</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Device node</source>
        <translation>Nodo de dispositivo</translation>
    </message>
    <message>
        <source>Attached to</source>
        <translation>Conectado a</translation>
    </message>
    <message>
        <source>Clock (Hz)</source>
        <translation>Reloj (Hz)</translation>
    </message>
    <message>
        <source>Baud base</source>
        <translation>Velocidad base</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Read/write</source>
        <translation>Lectura/escritura</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Kernel</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Checking opens each of the card&apos;s ports to read the kernel&apos;s settings. Nothing is sent and the line settings stay as they are, but opening a port raises its RTS and DTR lines for a moment: on a running RS-485 line that may disturb traffic.

Check the ports?</source>
        <translation>La comprobación abre cada uno de los puertos de la tarjeta para leer los ajustes del kernel. No se envía nada y los ajustes de la línea no cambian, pero al abrir un puerto sus líneas RTS y DTR se activan un momento: en una línea RS-485 en funcionamiento, esto puede perturbar el tráfico.

¿Desea comprobar los puertos?</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>the motherboard (legacy port)</source>
        <translation>la placa base (puerto heredado)</translation>
    </message>
    <message>
        <source>PCI %1 (%2:%3, class %4)</source>
        <extracomment>%1 the PCI address, %2:%3 vendor and device ids, %4 the class code</extracomment>
        <translation>PCI %1 (%2:%3, clase %4)</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <comment>a device node that does not exist</comment>
        <translation>%1 (no existe)</translation>
    </message>
    <message>
        <source>no node</source>
        <translation>sin nodo</translation>
    </message>
    <message>
        <source>&amp;Copy commands</source>
        <translation>&amp;Copiar comandos</translation>
    </message>
    <message>
        <source>&amp;Save udev rule…</source>
        <translation>&amp;Guardar regla de udev…</translation>
    </message>
    <message>
        <source>&amp;Rescan</source>
        <translation>&amp;Volver a buscar</translation>
    </message>
    <message>
        <source>Check &amp;ports</source>
        <translation>Com&amp;probar puertos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Serial p&amp;orts on this machine:</source>
        <translation>Puert&amp;os serie de esta máquina:</translation>
    </message>
    <message>
        <source>S&amp;teps for the choices on the card page:</source>
        <translation>Pa&amp;sos para las selecciones de la página de la tarjeta:</translation>
    </message>
    <message>
        <source>Check ports</source>
        <translation>Comprobar puertos</translation>
    </message>
    <message>
        <source>The ports could not be listed: %1.</source>
        <translation>No se pudieron enumerar los puertos: %1.</translation>
    </message>
    <message>
        <source>No serial port with a UART found in %1.</source>
        <translation>No se encontró ningún puerto serie con UART en %1.</translation>
    </message>
    <message>
        <source>Not read: %1.</source>
        <extracomment>%1 lists ports and what of them could not be read, separated by semicolons</extracomment>
        <translation>No leído: %1.</translation>
    </message>
    <message>
        <source>not read at the check</source>
        <translation>no leído en la comprobación</translation>
    </message>
    <message>
        <source>The udev rule could not be saved to %1: %2</source>
        <extracomment>%1 the file, %2 the reason</extracomment>
        <translation>No se pudo guardar la regla de udev en %1: %2</translation>
    </message>
    <message>
        <source>Save udev rule</source>
        <translation>Guardar regla de udev</translation>
    </message>
    <message>
        <source>udev rules (*.rules);;All files (*)</source>
        <translation>Reglas de udev (*.rules);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>After installing on &amp;Linux</source>
        <translation>Tras instalar en &amp;Linux</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>no leído: %1</translation>
    </message>
    <message>
        <source>baud base %1; RS-485 %2</source>
        <translation>velocidad base %1; RS-485 %2</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>The main window&apos;s layout is broken: %1</source>
        <translation>La disposición de la ventana principal está dañada: %1</translation>
    </message>
    <message>
        <source>Setup</source>
        <extracomment>The message box&apos;s title, as the main window&apos;s</extracomment>
        <translation>Configuración</translation>
    </message>
</context>
<context>
    <name>TPCIForm</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TPopupForm</name>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Listo</translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <source>No Card Found</source>
        <translation>No se encontró ninguna tarjeta</translation>
    </message>
    <message>
        <source>%1 Cards installed</source>
        <extracomment>The installed-card list&apos;s window title; %1 is the card&apos;s name</extracomment>
        <translation>Tarjetas %1 instaladas</translation>
    </message>
    <message>
        <source>Display %1 Cards Installed</source>
        <extracomment>File menu entry; %1 is the card&apos;s name</extracomment>
        <translation>Mostrar las tarjetas %1 instaladas</translation>
    </message>
    <message>
        <source>Error: calibration begun, but OnGetCalibString isn&apos;t assigned.</source>
        <translation>Error: se ha iniciado la calibración, pero OnGetCalibString no está asignado.</translation>
    </message>
    <message>
        <source>OnGetCalibString Not Assigned</source>
        <translation>OnGetCalibString no asignado</translation>
    </message>
    <message>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <translation>Fallo total del convertidor A/D. Puede que la tarjeta no esté instalada o que esté instalada en otra dirección base.</translation>
    </message>
    <message>
        <source>Total A/D failure</source>
        <translation>Fallo total del convertidor A/D</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>A calibration run&apos;s button, which starts the run again</extracomment>
        <translation>Iniciar</translation>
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
        <translation>Soporte técnico</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>TThreeJumper</name>
    <message>
        <source>shunt on %1 and middle pin</source>
        <extracomment>Spoken state of a three-pin jumper; %1 is the end pin&apos;s name (X1)</extracomment>
        <translation>conector de puente en %1 y el pin central</translation>
    </message>
    <message>
        <source>shunt on middle pin and %1</source>
        <extracomment>Spoken state of a three-pin jumper; %1 is the end pin&apos;s name (X4)</extracomment>
        <translation>conector de puente en el pin central y %1</translation>
    </message>
    <message>
        <source>open</source>
        <extracomment>Spoken state of a jumper with no shunt</extracomment>
        <translation>abierto</translation>
    </message>
    <message>
        <source>shunt on left pin and middle pin</source>
        <extracomment>Spoken state of a three-pin jumper whose pins have no printed names</extracomment>
        <translation>conector de puente en el pin izquierdo y el pin central</translation>
    </message>
    <message>
        <source>shunt on middle pin and right pin</source>
        <extracomment>Spoken state of a three-pin jumper whose pins have no printed names</extracomment>
        <translation>conector de puente en el pin central y el pin derecho</translation>
    </message>
</context>
<context>
    <name>TTwoJumper</name>
    <message>
        <source>fitted</source>
        <extracomment>Spoken state of a two-pin jumper: the shunt is fitted or left off</extracomment>
        <translation>colocado</translation>
    </message>
    <message>
        <source>open</source>
        <translation>abierto</translation>
    </message>
</context>
</TS>
