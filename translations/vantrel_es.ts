<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Calibration</name>
    <message>
        <location filename="../core/calibration_file.cpp" line="+113"/>
        <source>This is not a calibration file: &quot;%1&quot; is not a number.</source>
        <translation>Este no es un archivo de calibración: «%1» no es un número.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>This calibration file names a lamp this program does not know: &quot;%1&quot;.</source>
        <translation>Este archivo de calibración nombra una lámpara que este programa no conoce: «%1».</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The calibration file gives its fit an rms of %1 nm, which no fit of lamp lines has: calibrate with the lamp&apos;s photograph again.</source>
        <translation>El archivo de calibración da a su ajuste un RMS de %1 nm, que ningún ajuste de líneas de lámpara tiene: calibra de nuevo con la fotografía de la lámpara.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The calibration file&apos;s band has %1 points: a band has a whole number of them, 2 to %2.</source>
        <translation>La banda del archivo de calibración tiene %1 puntos: una banda tiene un número entero de puntos, de 2 a %2.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>This is not a calibration file of this program.</source>
        <translation>Este no es un archivo de calibración de este programa.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The calibration file lacks its band or its fit.</source>
        <translation>Al archivo de calibración le falta la banda o el ajuste.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The calibration file&apos;s fit cannot be used: along the lamp&apos;s band %1.</source>
        <extracomment>%1 says what the fit would do along the band</extracomment>
        <translation>El ajuste del archivo de calibración no se puede usar: a lo largo de la banda de la lámpara, %1.</translation>
    </message>
    <message>
        <location filename="../core/line_identification.cpp" line="+163"/>
        <source>The lamp lines lie too close together to fit a curve through them.</source>
        <translation>Las líneas de la lámpara están demasiado juntas para ajustar una curva a ellas.</translation>
    </message>
    <message>
        <location line="+897"/>
        <source>%1 and %2</source>
        <extracomment>The end of a list: &quot;a, b and c&quot;; %1 is &quot;a, b&quot;</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>%1 nm is not a line of the %2.</source>
        <translation>%1 nm no es una línea de la %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The line pinned at band point %1 lies outside the band (0 to %2).</source>
        <translation>La línea fijada en el punto %1 de la banda queda fuera de la banda (de 0 a %2).</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Two pinned lines share a peak or a wavelength: pin each line once, on its own peak.</source>
        <translation>Dos líneas fijadas comparten un pico o una longitud de onda: fija cada línea una sola vez, en su propio pico.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The %1&apos;s lines were found in reverse order: the band&apos;s blue end seems to lie at its red end.  Mark the ends the other way round.</source>
        <translation>Las líneas de la %1 aparecen en orden inverso: el extremo azul de la banda parece estar en su extremo rojo. Marca los extremos al revés.</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>The peaks are evenly spaced and equally bright, as no lamp&apos;s lines are: the band shows a ripple or a pattern, not a lamp&apos;s spectrum.  Mark the band along the lamp&apos;s spectrum.</source>
        <translation>Los picos están igualmente espaciados y son igual de brillantes, algo que no ocurre con las líneas de ninguna lámpara: la banda muestra una ondulación o un patrón, no el espectro de una lámpara. Marca la banda a lo largo del espectro de la lámpara.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>These peaks look more like a %1&apos;s lines than a %2&apos;s: choose the %1.</source>
        <extracomment>%1 is the lamp the peaks look like, %2 the lamp chosen</extracomment>
        <translation>Estos picos se parecen más a las líneas de una %1 que a las de una %2: elige la %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These peaks look as much like a %1&apos;s lines as a %2&apos;s: choose the %1 if that is the lamp photographed.</source>
        <translation>Estos picos se parecen tanto a las líneas de una %1 como a las de una %2: elige la %1 si esa es la lámpara fotografiada.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The lines named put the band&apos;s ends at %1 and %2 nm, beyond the 200.0 to 999.9 nm a band may span.</source>
        <translation>Las líneas identificadas sitúan los extremos de la banda en %1 y %2 nm, fuera del intervalo de 200.0 a 999.9 nm que puede abarcar una banda.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The lines named cannot be right: along the band %1.</source>
        <extracomment>%1 says what the fit would do along the band</extracomment>
        <translation>Las líneas identificadas no pueden ser correctas: a lo largo de la banda, %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The lines named (%1) leave %2 strong peaks unexplained, at band points %3: the band shows another lamp&apos;s lines or other light.</source>
        <translation>Las líneas identificadas (%1) dejan sin explicar %2 picos intensos, en los puntos %3 de la banda: la banda muestra líneas de otra lámpara u otra luz.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The lines named (%1) fit loosely: RMS residual %2 nm.</source>
        <translation>Las líneas identificadas (%1) se ajustan mal: residuo RMS de %2 nm.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 nm line lies %2 nm off the others&apos; fit, further than its sharp peak allows.</source>
        <translation>La línea de %1 nm se aparta %2 nm del ajuste de las demás, más de lo que permite su pico nítido.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only %1 of the lines named (%2) stands out of the band; the others may be noise.</source>
        <translation>Solo %1 de las líneas identificadas (%2) destaca en la banda; las demás pueden ser ruido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only %1 of the lines named (%2) stand out of the band; the others may be noise.</source>
        <translation>Solo %1 de las líneas identificadas (%2) destacan en la banda; las demás pueden ser ruido.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Of the lines named (%1) too few are sharp: blurred or blended peaks alone cannot fix the wavelengths.</source>
        <translation>De las líneas identificadas (%1), muy pocas son nítidas: los picos borrosos o solapados no bastan para fijar las longitudes de onda.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The lines named (%1) put the strong %2 nm line inside the band where it shows nothing.</source>
        <translation>Las líneas identificadas (%1) sitúan la línea intensa de %2 nm dentro de la banda, en un lugar donde no se ve nada.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The peak at band point %1 could be the %2 nm line or the %3 nm one: the others do not tell which.</source>
        <translation>El pico del punto %1 de la banda podría ser la línea de %2 nm o la de %3 nm: las demás no permiten saber cuál.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The peak named %1 nm has a colour the camera does not give that wavelength.</source>
        <translation>El pico identificado como %1 nm tiene un color que la cámara no da a esa longitud de onda.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The peaks can be named in more than one way: as %1 (the band&apos;s ends at %2 and %3 nm), or as %4 (%5 and %6 nm).</source>
        <translation>Los picos se pueden identificar de más de una forma: como %1 (los extremos de la banda en %2 y %3 nm) o como %4 (%5 y %6 nm).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Too little of the band is explained by the lines named (%1) to be sure of them.</source>
        <translation>Las líneas identificadas (%1) explican una parte demasiado pequeña de la banda para estar seguros de ellas.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>below -1000000000.0</source>
        <translation>por debajo de -1000000000.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>above 1000000000.0</source>
        <translation>por encima de 1000000000.0</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its wavelengths would turn back along it, from %1 down to %2 nm</source>
        <extracomment>A clause: &quot;The fit cannot be used: along the band %1.&quot;</extracomment>
        <translation>sus longitudes de onda retrocederían, de %1 a %2 nm</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its points would run from %1 to %2 nm, beyond %3 to %4 nm</source>
        <extracomment>A clause: &quot;The fit cannot be used: along the band %1.&quot;</extracomment>
        <translation>sus puntos irían de %1 a %2 nm, fuera del intervalo de %3 a %4 nm</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>At least two lamp lines are needed for a calibration.</source>
        <translation>Una calibración necesita al menos dos líneas de la lámpara.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>No lamp lines found in this band: %1 peaks stand out, and fewer than three of them match the %2&apos;s lines.  Mark the band along the lamp&apos;s spectrum, or choose another lamp.</source>
        <translation>No se han encontrado líneas de la lámpara en esta banda: destacan %1 picos, y menos de tres coinciden con las líneas de la %2. Marca la banda a lo largo del espectro de la lámpara o elige otra lámpara.</translation>
    </message>
</context>
<context>
    <name>CalibrationWindow</name>
    <message>
        <location filename="../windows/calibration_window.cpp" line="+57"/>
        <source>Pictures|*.bmp;*.BMP;*.jpg;*.JPG;*.jpeg;*.JPEG;*.png;*.PNG</source>
        <extracomment>File type filter: translate &quot;Pictures&quot; only; keep the patterns from the | on</extracomment>
        <translation>Imágenes|*.bmp;*.BMP;*.jpg;*.JPG;*.jpeg;*.JPEG;*.png;*.PNG</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Click the band&apos;s blue end, then its red end, on the picture.</source>
        <translation>Haz clic en el extremo azul de la banda y después en su extremo rojo, sobre la imagen.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>1 peak</source>
        <extracomment>Put into &quot;Found %1 ...&quot;</extracomment>
        <translation>1 pico</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 peaks</source>
        <translation>%1 picos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 line</source>
        <extracomment>Put into &quot;... and named %1 ...&quot;</extracomment>
        <translation>1 línea</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 lines</source>
        <translation>%1 líneas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>sample</source>
        <extracomment>The pane&apos;s name, put into &quot;Load the lamp photograph into the %1 pane ...&quot;</extracomment>
        <translation>muestra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reference</source>
        <translation>referencia</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cannot read the calibration &quot;%1&quot;: %2</source>
        <translation>No se puede leer la calibración «%1»: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is not a regular file but a pipe, a device or a folder: load a file saved with Save Calibration.</source>
        <translation>«%1» no es un archivo normal, sino una tubería, un dispositivo o una carpeta: carga un archivo guardado con Guardar calibración.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is larger than a calibration file can be (1 MiB): load a file saved with Save Calibration.</source>
        <translation>«%1» es más grande de lo que puede ser un archivo de calibración (1 MiB): carga un archivo guardado con Guardar calibración.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Calibrate from Lamp Photograph</source>
        <translation>Calibrar con la fotografía de una lámpara</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Lamp calibration</source>
        <translation>Calibración con lámpara</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Lamp photograph:</source>
        <translation>Fotografía de la lámpara:</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+33"/>
        <source>Lamp photograph</source>
        <translation>Fotografía de la lámpara</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>the sample pane&apos;s, with its band</source>
        <translation>la del panel de la muestra, con su banda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the reference pane&apos;s, with its band</source>
        <translation>la del panel de la referencia, con su banda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a lamp photograph opened here</source>
        <translation>una fotografía de lámpara abierta aquí</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lamp:</source>
        <translation>Lámpara:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lamp</source>
        <translation>Lámpara</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Lamp spectrum</source>
        <translation>Espectro de la lámpara</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+14"/>
        <source>Band point</source>
        <translation>Pto. de banda</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Lamp lines</source>
        <translation>Líneas de la lámpara</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Residual (nm)</source>
        <translation>Residuo (nm)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Lamp Photograph…</source>
        <translation>Abrir fotografía de lámpara…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Calibration…</source>
        <translation>Guardar calibración…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load Calibration…</source>
        <translation>Cargar calibración…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Load the lamp photograph into the %1 pane and mark its band.</source>
        <translation>Carga la fotografía de la lámpara en el panel de la %1 y marca su banda.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>No lamp photograph is open in this window.</source>
        <translation>No hay ninguna fotografía de lámpara abierta en esta ventana.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The lamp band&apos;s ends are not marked yet.</source>
        <translation>Los extremos de la banda de la lámpara aún no están marcados.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The band, %1 pixels wide, runs off the photograph.  Mark its ends further inside.</source>
        <translation>La banda, de %1 píxeles de anchura, se sale de la fotografía. Marca sus extremos más hacia dentro.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Use the band shown on the lamp photograph: blue end at %1,%2, red end at %3,%4, %5 pixels wide?</source>
        <translation>¿Usar la banda mostrada en la fotografía de la lámpara: extremo azul en %1,%2, extremo rojo en %3,%4, %5 píxeles de anchura?</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>Give at least two peaks a lamp line, in the table or by clicking them in the chart.</source>
        <translation>Asigna una línea de la lámpara a al menos dos picos, en la tabla o haciendo clic en ellos en la gráfica.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Not sure</source>
        <translation>No es seguro</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Not sure of these lines, a best guess only: %1  Click a peak you know in the chart, choose its line, and the others are named around it.  %2</source>
        <translation>Estas líneas no son seguras, solo una estimación: %1 Haz clic en la gráfica en un pico que conozcas, elige su línea y las demás se identificarán a partir de ella. %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Curved</source>
        <extracomment>The fit&apos;s shape, put into &quot;%1 fit: ...&quot;</extracomment>
        <translation>curvo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Straight</source>
        <translation>lineal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 fit: %2 nm at the blue end, %3 nm at the red end; RMS residual %4 nm.</source>
        <translation>Ajuste %1: %2 nm en el extremo azul, %3 nm en el extremo rojo; residuo RMS %4 nm.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 fit over %2 lines: %3 nm at the blue end, %4 nm at the red end; RMS residual %5 nm.</source>
        <extracomment>%1 is the fit&apos;s shape (Curved, Straight), %2 a number of lines</extracomment>
        <translation>Ajuste %1 con %2 líneas: %3 nm en el extremo azul, %4 nm en el extremo rojo; residuo RMS %5 nm.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Loaded the calibration &quot;%1&quot;: Apply puts it in force.</source>
        <translation>Calibración «%1» cargada: Aplicar la pone en vigor.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open the lamp photograph with Open Lamp Photograph…, or choose a pane&apos;s photograph as the lamp photograph.</source>
        <translation>Abre la fotografía de la lámpara con Abrir fotografía de lámpara… o elige como fotografía de la lámpara la de uno de los paneles.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load the lamp photograph into the %1 pane and mark its band, or open it in this window with Open Lamp Photograph…</source>
        <translation>Carga la fotografía de la lámpara en el panel de la %1 y marca su banda, o ábrela en esta ventana con Abrir fotografía de lámpara…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The program found no band on this photograph.  %1</source>
        <translation>El programa no ha encontrado ninguna banda en esta fotografía. %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Now click the band&apos;s red end on the picture.</source>
        <translation>Ahora haz clic en el extremo rojo de la banda, sobre la imagen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Found no peaks in this band.  %1</source>
        <translation>No se han encontrado picos en esta banda. %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Found no peaks in this band.  Check that the band marked in the %1 pane runs along the lamp&apos;s spectrum, from its blue end to its red end.</source>
        <translation>No se han encontrado picos en esta banda. Comprueba que la banda marcada en el panel de la %1 recorre el espectro de la lámpara, de su extremo azul a su extremo rojo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Found %1, but the lines named are only a guess.  Click a peak whose line you know in the chart and choose that line in the table: the others are named around it.</source>
        <extracomment>%1 is a number of peaks (&quot;3 peaks&quot;)</extracomment>
        <translation>Se han encontrado %1, pero las líneas identificadas son solo una estimación. Haz clic en la gráfica en un pico cuya línea conozcas y elige esa línea en la tabla: las demás se identificarán a partir de ella.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Found %1 and named %2 of the %3.  If a line is named wrongly, click its peak in the chart and choose its line in the table.</source>
        <extracomment>%1 is a number of peaks (&quot;3 peaks&quot;), %2 of lines (&quot;2 lines&quot;), %3 the lamp (&quot;fluorescent lamp&quot;)</extracomment>
        <translation>Se han encontrado %1 y se han identificado %2 de la %3. Si una línea está mal identificada, haz clic en su pico en la gráfica y elige su línea en la tabla.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Found %1 but could not name the lines of the %2.  Click a peak whose line you know in the chart and choose that line in the table.</source>
        <extracomment>%1 is a number of peaks (&quot;3 peaks&quot;), %2 the lamp (&quot;fluorescent lamp&quot;)</extracomment>
        <translation>Se han encontrado %1, pero no se han podido identificar las líneas de la %2. Haz clic en la gráfica en un pico cuya línea conozcas y elige esa línea en la tabla.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Found %1 and named %2, but they give no fit: check the line given to each peak in the table.</source>
        <extracomment>%1 is a number of peaks (&quot;3 peaks&quot;), %2 of lines (&quot;2 lines&quot;)</extracomment>
        <translation>Se han encontrado %1 y se han identificado %2, pero no dan ningún ajuste: comprueba en la tabla la línea asignada a cada pico.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source> (pinned)</source>
        <translation> (fijada)</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>This fit puts the lamp band&apos;s ends at %1 and %2 nm, outside %3 to %4 nm, so it is not applied.  Check the line given to each peak in the table.</source>
        <translation>Este ajuste sitúa los extremos de la banda de la lámpara en %1 y %2 nm, fuera del intervalo de %3 a %4 nm, así que no se aplica. Comprueba en la tabla la línea asignada a cada pico.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The lines miss this fit by %1 nm (RMS): a line is probably given to the wrong peak.</source>
        <translation>Las líneas se apartan %1 nm (RMS) de este ajuste: probablemente alguna línea está asignada al pico equivocado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The program is not sure of these lines: %1</source>
        <translation>El programa no está seguro de estas líneas: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1  Apply this calibration all the same?</source>
        <translation>%1 ¿Aplicar esta calibración de todos modos?</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+10"/>
        <source>Calibrations (*.calibration);;All files (*)</source>
        <translation>Calibraciones (*.calibration);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Cannot write the calibration to &quot;%1&quot;: %2; the file there, if any, is unchanged.</source>
        <translation>No se puede escribir la calibración en «%1»: %2; el archivo que hubiera allí no ha cambiado.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Loaded from &quot;%1&quot;: %2</source>
        <translation>Cargada de «%1»: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The file does not name its lamp photograph, so none is shown.</source>
        <translation>El archivo no indica su fotografía de la lámpara, así que no se muestra ninguna.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Its lamp photograph, &quot;%1&quot;, is not shown: it cannot be read.</source>
        <translation>Su fotografía de la lámpara, «%1», no se muestra: no se puede leer.</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <location filename="../chart/chart_filling.cpp" line="+195"/>
        <source>The sample photograph is too dark to measure at %1 nm</source>
        <translation>La fotografía de la muestra está demasiado oscura para medir a %1 nm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The sample photograph is too dark to measure at pixels %1</source>
        <translation>La fotografía de la muestra está demasiado oscura para medir en los píxeles %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reference photograph is too dark to measure at %1 nm</source>
        <translation>La fotografía de la referencia está demasiado oscura para medir a %1 nm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reference photograph is too dark to measure at pixels %1</source>
        <translation>La fotografía de la referencia está demasiado oscura para medir en los píxeles %1</translation>
    </message>
</context>
<context>
    <name>ChartAccessible</name>
    <message>
        <location filename="../chart/chart_accessible.cpp" line="+42"/>
        <source>Value</source>
        <extracomment>What a screen reader calls an untitled axis</extracomment>
        <translation>Valor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Abscissa</source>
        <translation>Abscisa</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 and %2</source>
        <extracomment>The end of a list heard by a screen reader: &quot;a, b and c&quot;; %1 is &quot;a, b&quot;</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Labelled peaks</source>
        <translation>Picos etiquetados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 peaks</source>
        <translation>%1 picos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 points</source>
        <translation>%1 puntos</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Label</source>
        <extracomment>A column of the table of peaks a screen reader reads</extracomment>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Trace</source>
        <translation>Curva</translation>
    </message>
    <message>
        <location line="+195"/>
        <source>Series %1</source>
        <translation>Serie %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nothing plotted yet.</source>
        <translation>Aún no hay nada representado.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 against %2, %3 points.</source>
        <extracomment>A chart heard by a screen reader: %1 the traces, %2 the abscissa, %3 a number of points</extracomment>
        <translation>%1 frente a %2, %3 puntos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 against %2, %3 traces of %4 points each.</source>
        <extracomment>A chart heard by a screen reader: %1 the traces, %2 the abscissa</extracomment>
        <translation>%1 frente a %2, %3 curvas de %4 puntos cada una.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 %2 points</source>
        <extracomment>A trace and its number of points, one of a list</extracomment>
        <translation>%1: %2 puntos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 against %2, %3.</source>
        <extracomment>A chart heard by a screen reader: %1 the traces, %2 the abscissa, %3 each trace&apos;s points</extracomment>
        <translation>%1 frente a %2, %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2</source>
        <extracomment>The chart&apos;s title before what is plotted</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bottom axis %1 from %2 to %3; left axis %4 from %5 to %6.</source>
        <translation>Eje inferior %1, de %2 a %3; eje izquierdo %4, de %5 a %6.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Dips labelled at %1.</source>
        <translation>Valles etiquetados en %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peaks labelled at %1.</source>
        <translation>Picos etiquetados en %1.</translation>
    </message>
</context>
<context>
    <name>ChartAdapter</name>
    <message>
        <location filename="../chart/chart_adapter.cpp" line="+40"/>
        <source>left</source>
        <extracomment>An axis, put into &quot;The %1 axis minimum ...&quot;</extracomment>
        <translation>izquierdo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>bottom</source>
        <translation>inferior</translation>
    </message>
    <message>
        <location line="+590"/>
        <source>The %1 axis %2 %3 is not a number the axis can show.</source>
        <extracomment>%1 is the axis (left, bottom), %2 minimum, maximum or increment</extracomment>
        <translation>El %2 del eje %1 (%3) no es un número que el eje pueda mostrar.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Chart</source>
        <translation>Gráfica</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>The pen width %1 of a series must be at least 1.</source>
        <translation>El grosor de línea %1 de una serie debe ser al menos 1.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>A series needs as many x values (%1) as y values (%2).</source>
        <translation>Una serie necesita tantos valores de x (%1) como de y (%2).</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The font size %1 must be at least 1 point.</source>
        <translation>El tamaño de letra %1 debe ser de al menos 1 punto.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>minimum</source>
        <translation>mínimo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 axis minimum %2 cannot be above its maximum %3.</source>
        <translation>El mínimo del eje %1 (%2) no puede ser mayor que su máximo (%3).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>maximum</source>
        <translation>máximo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 axis maximum %2 cannot be below its minimum %3.</source>
        <translation>El máximo del eje %1 (%2) no puede ser menor que su mínimo (%3).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>increment</source>
        <translation>incremento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The %1 axis increment %2 cannot be negative.</source>
        <translation>El incremento del eje %1 (%2) no puede ser negativo.</translation>
    </message>
    <message>
        <location line="+193"/>
        <source>there is not enough memory to draw it at %1 x %2 pixels</source>
        <extracomment>Why a chart file was not written, put into &quot;The chart could not be written to ...: %2.&quot;</extracomment>
        <translation>no hay memoria suficiente para dibujarla a %1 x %2 píxeles</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>it could not be encoded as PNG</source>
        <translation>no se ha podido codificar como PNG</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+7"/>
        <source>it could not be drawn as %1</source>
        <translation>no se ha podido dibujar como %1</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>the disk took no more</source>
        <translation>el disco no admitía más datos</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The chart cannot be saved as &quot;%1&quot;: the name must end in .png, .svg or .pdf.</source>
        <translation>La gráfica no se puede guardar como «%1»: el nombre debe terminar en .png, .svg o .pdf.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The chart cannot be saved at %1 x %2 pixels.</source>
        <translation>La gráfica no se puede guardar a %1 x %2 píxeles.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The chart could not be written to &quot;%1&quot;: %2.</source>
        <translation>No se ha podido escribir la gráfica en «%1»: %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>nothing was drawn</source>
        <translation>no se dibujó nada</translation>
    </message>
</context>
<context>
    <name>ChartEditor</name>
    <message>
        <location filename="../windows/chart_editor.cpp" line="+45"/>
        <source>Red</source>
        <extracomment>Colour names in the series colour list</extracomment>
        <translation>Rojo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqua</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <location line="+28"/>
        <source> pt</source>
        <extracomment>Unit after a font size, points; keep the space in front</extracomment>
        <translation> pt</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Chart Editor</source>
        <translation>Editor de gráficas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Chart settings</source>
        <translation>Ajustes de la gráfica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chart</source>
        <translation>Gráfica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left Axis</source>
        <translation>Eje izquierdo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom Axis</source>
        <translation>Eje inferior</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+184"/>
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message>
        <location line="-182"/>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>PNG width (pixels)</source>
        <translation>Anchura del PNG (píxeles)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PNG resolution (dots per inch)</source>
        <translation>Resolución del PNG (puntos por pulgada)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> dpi</source>
        <translation> ppp</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>at</source>
        <extracomment>Between the PNG width and resolution fields: &quot;PNG [800 px] at [96 dpi]&quot;</extracomment>
        <translation>a</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Chart editor</source>
        <translation>Editor de gráficas</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+52"/>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+80"/>
        <source>Title font size:</source>
        <translation>Tamaño de letra del título:</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>Show the legend</source>
        <translation>Mostrar la leyenda</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Legend left (%):</source>
        <translation>Leyenda desde la izquierda (%):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legend top (%):</source>
        <translation>Leyenda desde arriba (%):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Legend font size:</source>
        <translation>Tamaño de letra de la leyenda:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Label the main peaks</source>
        <translation>Etiquetar los picos principales</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Show the title</source>
        <translation>Mostrar el título</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Automatic scaling</source>
        <translation>Escala automática</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Minimum:</source>
        <translation>Mínimo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum:</source>
        <translation>Máximo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increment (0: automatic):</source>
        <translation>Incremento (0: automático):</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Label font size:</source>
        <translation>Tamaño de letra de las etiquetas:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Left axis title</source>
        <extracomment>Screen reader names of the axis pages&apos; fields</extracomment>
        <translation>Título del eje izquierdo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom axis title</source>
        <translation>Título del eje inferior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left axis title shown</source>
        <translation>Título del eje izquierdo visible</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom axis title shown</source>
        <translation>Título del eje inferior visible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left axis automatic scaling</source>
        <translation>Escala automática del eje izquierdo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom axis automatic scaling</source>
        <translation>Escala automática del eje inferior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left axis minimum</source>
        <translation>Mínimo del eje izquierdo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom axis minimum</source>
        <translation>Mínimo del eje inferior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left axis maximum</source>
        <translation>Máximo del eje izquierdo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom axis maximum</source>
        <translation>Máximo del eje inferior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left axis increment (0: automatic)</source>
        <translation>Incremento del eje izquierdo (0: automático)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom axis increment (0: automatic)</source>
        <translation>Incremento del eje inferior (0: automático)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left axis label font size</source>
        <translation>Tamaño de letra de las etiquetas del eje izquierdo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom axis label font size</source>
        <translation>Tamaño de letra de las etiquetas del eje inferior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left axis title font size</source>
        <translation>Tamaño de letra del título del eje izquierdo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom axis title font size</source>
        <translation>Tamaño de letra del título del eje inferior</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Series:</source>
        <translation>Serie:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drawn</source>
        <translation>Dibujada</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Colour:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Pen width:</source>
        <translation>Grosor de línea:</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(untitled)</source>
        <translation>(sin título)</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>«%1» no es un número.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The chart could not be printed: the printer did not start.</source>
        <translation>No se ha podido imprimir la gráfica: la impresora no se ha iniciado.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>PNG picture (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
        <translation>Imagen PNG (*.png);;Dibujo SVG (*.svg);;Documento PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ChartFilling</name>
    <message>
        <location filename="../chart/chart_filling.cpp" line="-148"/>
        <source>Transmittance</source>
        <translation>Transmitancia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absorbance</source>
        <translation>Absorbancia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+200"/>
        <source>Wavelength (nm)</source>
        <translation>Longitud de onda (nm)</translation>
    </message>
    <message>
        <location line="-175"/>
        <source>Sample Red I</source>
        <translation>Muestra: I roja</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sample Green I</source>
        <translation>Muestra: I verde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sample Blue I</source>
        <translation>Muestra: I azul</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sample Total Intensity</source>
        <translation>Muestra: intensidad total</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample Intensity</source>
        <translation>Intensidad de la muestra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference Red I</source>
        <translation>Referencia: I roja</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference Green I</source>
        <translation>Referencia: I verde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference Blue I</source>
        <translation>Referencia: I azul</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reference Total Intensity</source>
        <translation>Referencia: intensidad total</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference Intensity</source>
        <translation>Intensidad de la referencia</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>sample %1 %2 nm</source>
        <extracomment>Clipped ranges in the chart&apos;s note: %1 a channel (red, green, blue), %2 a list of ranges</extracomment>
        <translation>muestra (canal %1) %2 nm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>sample %1 pixels %2</source>
        <translation>muestra (canal %1) píxeles %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reference %1 %2 nm</source>
        <translation>referencia (canal %1) %2 nm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reference %1 pixels %2</source>
        <translation>referencia (canal %1) píxeles %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Data</source>
        <extracomment>The chart&apos;s title before anything is plotted</extracomment>
        <translation>Datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Signal</source>
        <translation>Señal</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+36"/>
        <source>Pixel</source>
        <translation>Píxel</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Something is wrong with the abscissa scaling. Requested min =%1, Requested max = %2</source>
        <translation>Algo falla en la escala de la abscisa. Mínimo pedido = %1, máximo pedido = %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Clipped (a channel at 255): %1</source>
        <translation>Saturado (un canal a 255): %1</translation>
    </message>
</context>
<context>
    <name>DarkFrame</name>
    <message>
        <location filename="../windows/series_window_run.cpp" line="+228"/>
        <location filename="../core/plot_rules.cpp" line="+96"/>
        <source>reference</source>
        <translation>referencia</translation>
    </message>
    <message>
        <location filename="../core/dark_frame.cpp" line="+35"/>
        <source>the dark photograph is %1 x %2 pixels, smaller than the %3&apos;s band reaches (column %4, row %5); take it through the same set-up, at the photographs&apos; size</source>
        <extracomment>A clause, also said as a sentence of its own; %3 names the band&apos;s photograph (&quot;sample&quot;, &quot;reference&quot;)</extracomment>
        <translation>la fotografía en oscuro mide %1 x %2 píxeles, menos de lo que alcanza la banda de la %3 (columna %4, fila %5); hazla con el mismo montaje y del mismo tamaño que las fotografías</translation>
    </message>
    <message>
        <location filename="../core/plot_rules.cpp" line="-1"/>
        <source>sample</source>
        <translation>muestra</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <location filename="../export/tab_export.cpp" line="+86"/>
        <source>Cannot write to %1: %2</source>
        <extracomment>%2 is the system&apos;s reason</extracomment>
        <translation>No se puede escribir en %1: %2</translation>
    </message>
    <message>
        <location line="+272"/>
        <source>Cannot write to %1: it ends in an export cut short that could not be removed (%2)</source>
        <translation>No se puede escribir en %1: termina en una exportación interrumpida que no se ha podido quitar (%2)</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Cannot write to %1: it is not a regular file</source>
        <translation>No se puede escribir en %1: no es un archivo normal</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cannot write to %1: %2; the part written could not be taken back (%3), so the file may end in part of this block until the next export removes it</source>
        <translation>No se puede escribir en %1: %2; la parte escrita no se ha podido deshacer (%3), así que el archivo puede terminar con parte de este bloque hasta que la próxima exportación la quite</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>removed an export cut short at the end of %1 (%2 bytes, left by an export that was stopped) before adding this one</source>
        <extracomment>A clause, also said as a sentence of its own</extracomment>
        <translation>se ha quitado una exportación interrumpida al final de %1 (%2 bytes, restos de una exportación que se detuvo) antes de añadir esta</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>kept the end of %1 as it was, since it is no export cut short (a block that lost its closing blank row, or other text), and added this export after a blank row</source>
        <extracomment>A clause, also said as a sentence of its own</extracomment>
        <translation>se ha dejado el final de %1 como estaba, porque no es una exportación interrumpida (un bloque que perdió su fila en blanco final, u otro texto), y se ha añadido esta exportación tras una fila en blanco</translation>
    </message>
</context>
<context>
    <name>Extraction</name>
    <message>
        <location filename="../core/extraction.cpp" line="+408"/>
        <source>Is the box a point?</source>
        <translation>¿Es el recuadro un punto?</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Unexpected x span. y = %1, x values %2, %3</source>
        <translation>Intervalo de x inesperado. y = %1, valores de x %2, %3</translation>
    </message>
    <message>
        <location line="+177"/>
        <source>The band width must be between 1 and %1 pixels, not %2.</source>
        <translation>La anchura de la banda debe estar entre 1 y %1 píxeles, no %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The band&apos;s ends lie too far outside the picture.</source>
        <translation>Los extremos de la banda quedan demasiado fuera de la imagen.</translation>
    </message>
    <message>
        <location filename="../core/messages.h" line="+44"/>
        <source>Scan line index out of range</source>
        <translation>Índice de línea de barrido fuera de rango</translation>
    </message>
</context>
<context>
    <name>FieldChecks</name>
    <message>
        <location filename="../windows/field_checks.cpp" line="+18"/>
        <source>Entered value below allowed minimum of %1.  Setting to allowed minimum.</source>
        <translation>Valor introducido por debajo del mínimo permitido de %1. Se ajusta al mínimo permitido.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Entered value above allowed maximum of %1.  Setting to allowed maximum.</source>
        <translation>Valor introducido por encima del máximo permitido de %1. Se ajusta al máximo permitido.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Input must be an integer between %1 and %2.</source>
        <translation>El valor debe ser un número entero entre %1 y %2.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Input must be a real number in the range %1 to %2.  Please re-enter.</source>
        <translation>El valor debe ser un número real entre %1 y %2. Vuelve a introducirlo.</translation>
    </message>
</context>
<context>
    <name>FieldText</name>
    <message>
        <location filename="../widgets/field_text.cpp" line="+188"/>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>«%1» no es un número entero válido.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>«%1» no es un número decimal válido.</translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <location filename="../core/geometry.cpp" line="+200"/>
        <source>This is a pure rectangle, aligned with an axis. Program bug!</source>
        <translation>Esto es un rectángulo puro, alineado con un eje. ¡Error del programa!</translation>
    </message>
</context>
<context>
    <name>Lamps</name>
    <message>
        <location filename="../core/lamp_lines.cpp" line="+79"/>
        <source>fluorescent lamp</source>
        <translation>lámpara fluorescente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>neon lamp</source>
        <translation>lámpara de neón</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hydrogen lamp</source>
        <translation>lámpara de hidrógeno</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <location filename="../imaging/picture.cpp" line="+46"/>
        <source>Not enough memory to load the picture %1: its %2 x %3 pixels need %4 MB</source>
        <translation>No hay memoria suficiente para cargar la imagen %1: sus %2 x %3 píxeles necesitan %4 MB</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot read the picture %1: %2</source>
        <extracomment>%2 says why, often in the system&apos;s words</extracomment>
        <translation>No se puede leer la imagen %1: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 is not a picture file (the name must end in .bmp, .jpg, .jpeg or .png)</source>
        <translation>%1 no es un archivo de imagen (el nombre debe terminar en .bmp, .jpg, .jpeg o .png)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 does not decode as a %2 picture</source>
        <extracomment>%2 is the picture format: BMP, PNG or JPEG</extracomment>
        <translation>%1 no se puede decodificar como imagen %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 does not decode as a %2 picture: %3</source>
        <extracomment>%2 is the picture format: BMP, PNG or JPEG; %3 the decoder&apos;s own words</extracomment>
        <translation>%1 no se puede decodificar como imagen %2: %3</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location filename="../imaging/qt_pictures.cpp" line="+229"/>
        <source>the file ends before the picture does</source>
        <translation>el archivo termina antes que la imagen</translation>
    </message>
    <message>
        <location filename="../imaging/picture.h" line="+17"/>
        <source>When is a graphic file not a graphic file?</source>
        <extracomment>A message box&apos;s heading over why the file was refused</extracomment>
        <translation>¿Cuándo un archivo gráfico no es un archivo gráfico?</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <location filename="../core/plot_rules.cpp" line="-60"/>
        <source>Scale parameters must allow a finite range of pixels or wavelengths to be displayed.  Please assign spectral range. Possible cause: missing image.</source>
        <translation>Los parámetros de escala deben permitir mostrar un intervalo finito de píxeles o de longitudes de onda. Asigna el intervalo espectral. Posible causa: falta una imagen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Maximum and minimum wavelengths must be different.</source>
        <translation>Las longitudes de onda máxima y mínima deben ser distintas.</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <location filename="../windows/prompts.cpp" line="+15"/>
        <source>An unknown error ended the operation.</source>
        <translation>Un error desconocido ha interrumpido la operación.</translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <location filename="../windows/qt_prompts.cpp" line="+40"/>
        <source>Pictures (%1)</source>
        <translation>Imágenes (%1)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Open Picture</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <location line="+155"/>
        <source>Print Setup</source>
        <translation>Configurar impresión</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Ratio</name>
    <message>
        <location filename="../core/ratio.cpp" line="+38"/>
        <source>Point %1 is outside the spectrum.</source>
        <translation>El punto %1 está fuera del espectro.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The sample spectrum has no points.</source>
        <translation>El espectro de la muestra no tiene puntos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reference spectrum has no points.</source>
        <translation>El espectro de la referencia no tiene puntos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sample spectrum holds fewer wavelengths or intensities than its %1 points.</source>
        <translation>El espectro de la muestra tiene menos longitudes de onda o intensidades que sus %1 puntos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The reference spectrum holds fewer wavelengths or intensities than its %1 points.</source>
        <translation>El espectro de la referencia tiene menos longitudes de onda o intensidades que sus %1 puntos.</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>Spectrum identity not recognized for outpt = referencespectrum</source>
        <translation>Identidad del espectro no reconocida para outpt = referencespectrum</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Spectrum identity not recognized for outpt = samplespectrum</source>
        <translation>Identidad del espectro no reconocida para outpt = samplespectrum</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Spectrum identity not recognized when trying to interpolate.</source>
        <translation>Identidad del espectro no reconocida al intentar interpolar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Wavelength decreasing or 0 when trying to interpolate.</source>
        <translation>Longitud de onda decreciente o 0 al intentar interpolar.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Sample and reference wavelength ranges do not overlap; cannot compute transmittance or absorbance.</source>
        <translation>Los intervalos de longitud de onda de la muestra y de la referencia no se solapan; no se puede calcular la transmitancia ni la absorbancia.</translation>
    </message>
</context>
<context>
    <name>Series</name>
    <message>
        <location filename="../core/concentration_series.cpp" line="+51"/>
        <source>The series needs at least two standards (photographs with a concentration) in the fit; it has %1.  Add standards or tick them back into the fit.</source>
        <translation>La serie necesita al menos dos patrones (fotografías con concentración) en el ajuste; tiene %1. Añade patrones o vuelve a incluirlos en el ajuste marcando su casilla.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Every standard in the fit has the concentration %1: a line needs standards of at least two concentrations.</source>
        <translation>Todos los patrones del ajuste tienen la concentración %1: una recta necesita patrones de al menos dos concentraciones.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The standards&apos; absorbance does not change with their concentration: choose a wavelength where the substance absorbs.</source>
        <translation>La absorbancia de los patrones no cambia con su concentración: elige una longitud de onda a la que la sustancia absorba.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The line&apos;s slope, the absorbance per unit of concentration, lies beyond the numbers the program can hold: write the concentrations in a unit that brings them nearer 1.</source>
        <translation>La pendiente de la recta, la absorbancia por unidad de concentración, queda fuera de los números que el programa puede representar: escribe las concentraciones en una unidad que las acerque a 1.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The absorbance at %1 nm cannot be measured (the reference too dark there, or the sample far brighter): choose another wavelength or take the photographs again.</source>
        <translation>La absorbancia a %1 nm no se puede medir (la referencia es demasiado oscura ahí, o la muestra mucho más brillante): elige otra longitud de onda o vuelve a hacer las fotografías.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No point of the spectrum lies within %1 nm of %2 nm: choose a wavelength inside the band, or average over more nanometres.</source>
        <translation>Ningún punto del espectro está a menos de %1 nm de %2 nm: elige una longitud de onda dentro de la banda o promedia sobre más nanómetros.</translation>
    </message>
    <message>
        <location filename="../core/series_analysis.cpp" line="+31"/>
        <source>The most concentrated standard has no absorbance to find its peak in: give the wavelength to read the series at.</source>
        <translation>El patrón más concentrado no tiene absorbancia en la que buscar su pico: indica la longitud de onda a la que leer la serie.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: %2</source>
        <extracomment>%1 is a solution&apos;s name in quotes, %2 what went wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../core/spectrum_average.cpp" line="+15"/>
        <source>The bands to combine differ in length: photograph them through one set-up, with the same ends.</source>
        <translation>Las bandas que se combinan tienen longitudes distintas: fotografíalas con un mismo montaje y con los mismos extremos.</translation>
    </message>
</context>
<context>
    <name>SeriesFile</name>
    <message>
        <location filename="../core/series_file.cpp" line="+43"/>
        <source>Line %1 of the series file opens a quote it does not close.</source>
        <translation>La línea %1 del archivo de la serie abre unas comillas que no cierra.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Line %1 of the series file names no photograph (or an empty one beside a &quot;;&quot;): write &quot;photograph,concentration&quot;.</source>
        <translation>La línea %1 del archivo de la serie no indica ninguna fotografía (o indica una vacía junto a un «;»): escribe «fotografía,concentración».</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Line %1 of the series file must be the header &quot;photograph,concentration&quot;; it reads as a solution&apos;s line.</source>
        <translation>La línea %1 del archivo de la serie debe ser la cabecera «photograph,concentration»; se lee como la línea de una disolución.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Line %1 of the series file has %2 fields, not two: write &quot;photograph,concentration&quot; with a point in the concentration (0.25), and a file name holding a comma between double quotes.</source>
        <translation>La línea %1 del archivo de la serie tiene %2 campos, no dos: escribe «fotografía,concentración» con un punto decimal en la concentración (0.25), y pon entre comillas dobles el nombre de archivo que contenga una coma.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Line %1 of the series file gives the concentration %2: write a number of zero or more with a point (0.25), or nothing for an unknown.</source>
        <translation>La línea %1 del archivo de la serie da la concentración %2: escribe un número igual o mayor que cero con punto decimal (0.25), o nada si es una muestra problema.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The series file is empty: write the header &quot;photograph,concentration&quot; and one line per solution.</source>
        <translation>El archivo de la serie está vacío: escribe la cabecera «photograph,concentration» y una línea por disolución.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The series file lists no solution: add one line &quot;photograph,concentration&quot; per solution under its header.</source>
        <translation>El archivo de la serie no contiene ninguna disolución: añade bajo su cabecera una línea «fotografía,concentración» por disolución.</translation>
    </message>
</context>
<context>
    <name>SeriesWindow</name>
    <message>
        <location filename="../windows/series_window_results.cpp" line="+27"/>
        <source>PNG pictures (*.png);;SVG drawings (*.svg);;PDF documents (*.pdf)</source>
        <extracomment>File dialog filter: keep the patterns in brackets</extracomment>
        <translation>Imágenes PNG (*.png);;Dibujos SVG (*.svg);;Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>The most concentrated standard has no absorbance to find its peak in: click the spectra chart at the wavelength to read the series at.</source>
        <translation>El patrón más concentrado no tiene absorbancia en la que buscar su pico: haz clic en la gráfica de espectros en la longitud de onda a la que leer la serie.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>%1 (%2)</source>
        <extracomment>A legend entry: the solution&apos;s name and its concentration</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unknown</source>
        <translation>problema</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Add the solutions&apos; photographs, type the standards&apos; concentrations, and Measure.</source>
        <translation>Añade las fotografías de las disoluciones, escribe las concentraciones de los patrones y pulsa Medir.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Slope %1, intercept %2, R² %3, at %4 nm over %5 standards.</source>
        <translation>Pendiente %1, ordenada en el origen %2, R² %3, a %4 nm con %5 patrones.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0 (through the origin)</source>
        <translation>0 (pasa por el origen)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>  Two standards leave no degree of freedom: no uncertainties.</source>
        <extracomment>Follows the fit&apos;s summary; keep the two spaces in front</extracomment>
        <translation> Dos patrones no dejan ningún grado de libertad: no hay incertidumbres.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Measure the series first: the table holds its absorbances.</source>
        <translation>Mide primero la serie: la tabla contiene sus absorbancias.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CSV files (*.csv *.CSV);;All files (*)</source>
        <translation>Archivos CSV (*.csv *.CSV);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot write the series table to &quot;%1&quot;: %2; the file there, if any, is unchanged.</source>
        <translation>No se puede escribir la tabla de la serie en «%1»: %2; el archivo que hubiera allí no ha cambiado.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Measure the series first: the chart is empty.</source>
        <translation>Mide primero la serie: la gráfica está vacía.</translation>
    </message>
    <message>
        <location filename="../windows/series_window.cpp" line="+45"/>
        <source>Pictures|*.bmp;*.BMP;*.jpg;*.JPG;*.jpeg;*.JPEG;*.png;*.PNG</source>
        <extracomment>File type filter: translate &quot;Pictures&quot; only; keep the patterns from the | on</extracomment>
        <translation>Imágenes|*.bmp;*.BMP;*.jpg;*.JPG;*.jpeg;*.JPEG;*.png;*.PNG</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Concentration Series</source>
        <translation>Serie de concentraciones</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>&amp;Measure</source>
        <translation>&amp;Medir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save &amp;Table…</source>
        <translation>Guardar &amp;tabla…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;Spectra Chart…</source>
        <translation>Guardar gráfica de &amp;espectros…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;Calibration Chart…</source>
        <translation>Guardar gráfica de &amp;calibración…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Solutions</source>
        <translation>Disoluciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Photographs</source>
        <translation>Fotografías</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+135"/>
        <source>Concentration</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <location line="-135"/>
        <source>In fit</source>
        <translation>En el ajuste</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+127"/>
        <location line="+8"/>
        <source>Absorbance</source>
        <translation>Absorbancia</translation>
    </message>
    <message>
        <location line="-135"/>
        <source>Estimated concentration</source>
        <translation>Conc. estimada</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Add Photographs…</source>
        <translation>&amp;Añadir fotografías…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One row for each photograph chosen</source>
        <translation>Una fila por cada fotografía elegida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Photographs to This &amp;Row…</source>
        <translation>Añadir fotografías a esta &amp;fila…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>More shots of the selected solution, averaged with its others</source>
        <translation>Más tomas de la disolución seleccionada, promediadas con las demás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remo&amp;ve</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Find each photograph&apos;s own band</source>
        <translation>Buscar la banda propia de cada fotografía</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Off: every photograph is read along the sample pane&apos;s band</source>
        <translation>Desactivado: todas las fotografías se leen a lo largo de la banda del panel de la muestra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sum linear light (undo the sRGB curve)</source>
        <translation>Sumar luz lineal (deshacer la curva sRGB)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line through the origin</source>
        <translation>Recta que pasa por el origen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source> nm</source>
        <extracomment>Unit after a number; keep the space in front</extracomment>
        <translation> nm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Averaged over plus or minus</source>
        <translation>Promediada en más o menos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Analysis wavelength</source>
        <translation>Longitud de onda de análisis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the most concentrated standard&apos;s peak</source>
        <translation>el pico del patrón más concentrado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empty: the peak of the most concentrated standard.  A click on the spectra chart sets it.</source>
        <translation>Vacío: el pico del patrón más concentrado. Un clic en la gráfica de espectros la fija.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Average over ±</source>
        <translation>Promediar en ±</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+61"/>
        <source>Wavelength (nm)</source>
        <translation>Longitud de onda (nm)</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>“%1” is not a wavelength the series can be read at: type one from %2 to %3 nm, or leave the field empty for the most concentrated standard&apos;s peak.</source>
        <translation>«%1» no es una longitud de onda a la que se pueda leer la serie: escribe una de %2 a %3 nm o deja el campo vacío para usar el pico del patrón más concentrado.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Absorbance spectra</source>
        <translation>Espectros de absorbancia</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Calibration line</source>
        <translation>Recta de calibración</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fitted line</source>
        <extracomment>A legend entry of the calibration chart</extracomment>
        <translation>Recta ajustada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standards</source>
        <translation>Patrones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left out</source>
        <translation>Excluidos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknowns</source>
        <translation>Muestras problema</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The batch tool&apos;s lines</source>
        <translation>Líneas de la herramienta por lotes</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Empty for an unknown</source>
        <translation>Vacío si es una muestra problema</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>not measured</source>
        <translation>sin medir</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 ± %2</source>
        <translation>%1 ± %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>measured</source>
        <translation>medida</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>“%1” is not a concentration: type a number of zero or more, such as %2, or leave it empty for an unknown.</source>
        <translation>«%1» no es una concentración: escribe un número igual o mayor que cero, como %2, o déjalo vacío si es una muestra problema.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Select the row of the solution the photographs show first.</source>
        <translation>Selecciona primero la fila de la disolución que muestran las fotografías.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Select the row to remove first.</source>
        <translation>Selecciona primero la fila que quieres quitar.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Measure again: the photographs are read differently now.</source>
        <translation>Vuelve a medir: ahora las fotografías se leen de otra forma.</translation>
    </message>
    <message>
        <location filename="../windows/series_window_run.cpp" line="-175"/>
        <source>the band&apos;s ends, %1,%2 and %3,%4, do not both lie in it (%5 × %6 pixels)</source>
        <translation>los extremos de la banda, %1,%2 y %3,%4, no están ambos dentro de ella (%5 × %6 píxeles)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its band&apos;s two ends are one point</source>
        <extracomment>Why a photograph was not read, after its name: &quot;• shot1.jpg: %1&quot;</extracomment>
        <translation>los dos extremos de su banda son un mismo punto</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>no bright strip stands out of it to find its band</source>
        <translation>no destaca en ella ninguna franja brillante en la que buscar su banda</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the band found does not fit in it at width %1</source>
        <translation>la banda encontrada no cabe en ella con una anchura de %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the lamp calibration cannot give its band wavelengths</source>
        <translation>la calibración con lámpara no puede dar longitudes de onda a su banda</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>series photograph %1</source>
        <extracomment>Names a band in &quot;smaller than the %3&apos;s band reaches&quot;; %1 is the photograph&apos;s file in quotes</extracomment>
        <translation>fotografía de la serie %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the band, %1 pixels wide, reaches past its edge</source>
        <translation>la banda, de %1 píxeles de anchura, sobrepasa su borde</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is too large for the memory there is</source>
        <translation>es demasiado grande para la memoria disponible</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Add the solutions&apos; photographs with Add Photographs… first: one row for each solution, a concentration for each standard.</source>
        <translation>Añade primero las fotografías de las disoluciones con Añadir fotografías…: una fila por disolución y una concentración por patrón.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The row “%1” has no photograph: add its photographs to it or remove it.</source>
        <translation>La fila «%1» no tiene ninguna fotografía: añádele sus fotografías o quítala.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1  Type the standards&apos; concentrations in the table.</source>
        <extracomment>%1 says why the standards give no line</extracomment>
        <translation>%1 Escribe en la tabla las concentraciones de los patrones.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load the reference photograph (the solvent alone) into the main window&apos;s reference pane and mark its band, then Measure.</source>
        <translation>Carga la fotografía de la referencia (solo el disolvente) en el panel de la referencia de la ventana principal y marca su banda; después pulsa Medir.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mark both ends of the reference band in the main window, then Measure.</source>
        <translation>Marca los dos extremos de la banda de la referencia en la ventana principal; después pulsa Medir.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mark both ends of the sample band in the main window (every photograph of the series is read along it), or tick “Find each photograph&apos;s own band”, then Measure.</source>
        <translation>Marca los dos extremos de la banda de la muestra en la ventana principal (todas las fotografías de la serie se leen a lo largo de ella) o marca «Buscar la banda propia de cada fotografía»; después pulsa Medir.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The band, %1 pixels wide, does not fit the reference photograph at its ends: make the width smaller or mark the band further from the edges.</source>
        <translation>La banda, de %1 píxeles de anchura, no cabe en la fotografía de la referencia en sus extremos: reduce la anchura o marca la banda más lejos de los bordes.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>In the reference photograph %1: mark its band again.</source>
        <translation>En la fotografía de la referencia, %1: vuelve a marcar su banda.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Reading the photographs…</source>
        <translation>Leyendo las fotografías…</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1  (Measuring was cancelled: the rows are as they were.)</source>
        <extracomment>%1 is the summary shown before</extracomment>
        <translation>%1 (Se ha cancelado la medida: las filas quedan como estaban.)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>• %1: %2</source>
        <translation>• %1: %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>• %1: its photographs have bands of different lengths; photograph one solution through one set-up</source>
        <translation>• %1: sus fotografías tienen bandas de longitudes distintas; fotografía cada disolución con un mismo montaje</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>These photographs could not be read, so their rows are not measured and are left out; every other row is measured:
%1</source>
        <translation>Estas fotografías no se han podido leer, así que sus filas no se miden y quedan excluidas; todas las demás filas se miden:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The photographs were read, with the notes below.</source>
        <translation>Las fotografías se han leído, con las notas siguientes.</translation>
    </message>
</context>
<context>
    <name>SessionFile</name>
    <message>
        <location filename="../windows/session_file.cpp" line="+49"/>
        <source>Cannot save the session: the name of &quot;%1&quot; is not UTF-8, which a session file cannot hold.  Rename the file, load it again and save.</source>
        <translation>No se puede guardar la sesión: el nombre de «%1» no está en UTF-8, y un archivo de sesión no puede guardarlo. Cambia el nombre del archivo, vuelve a cargarlo y guarda.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Its &quot;%1&quot; is missing, so the file is damaged: save the session again.</source>
        <translation>Falta su «%1», así que el archivo está dañado: vuelve a guardar la sesión.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+140"/>
        <source>Its &quot;%1&quot; should be an object, so the file is damaged: save the session again.</source>
        <translation>Su «%1» debería ser un objeto, así que el archivo está dañado: vuelve a guardar la sesión.</translation>
    </message>
    <message>
        <location line="-127"/>
        <source>Its &quot;%1&quot; should be true or false, so the file is damaged: save the session again.</source>
        <translation>Su «%1» debería ser true o false, así que el archivo está dañado: vuelve a guardar la sesión.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Its &quot;%1&quot; should be a number, so the file is damaged: save the session again.</source>
        <translation>Su «%1» debería ser un número, así que el archivo está dañado: vuelve a guardar la sesión.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Its &quot;%1&quot; is too large, so the file is damaged: save the session again.</source>
        <translation>Su «%1» es demasiado grande, así que el archivo está dañado: vuelve a guardar la sesión.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its &quot;%1&quot; is %2, below %3, so the file is damaged: save the session again.</source>
        <translation>Su «%1» vale %2, menos de %3, así que el archivo está dañado: vuelve a guardar la sesión.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its &quot;%1&quot; is %2, outside %3 to %4, so the file is damaged: save the session again.</source>
        <translation>Su «%1» vale %2, fuera del intervalo de %3 a %4, así que el archivo está dañado: vuelve a guardar la sesión.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Its &quot;%1&quot; is %2, not a whole number, so the file is damaged: save the session again.</source>
        <translation>Su «%1» vale %2, que no es un número entero, así que el archivo está dañado: vuelve a guardar la sesión.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Its &quot;%1&quot; is &quot;%2&quot;, not one of %3, so the file is damaged: save the session again.</source>
        <translation>Su «%1» es «%2», que no es ninguno de %3, así que el archivo está dañado: vuelve a guardar la sesión.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Its &quot;%1&quot; should be a list, so the file is damaged: save the session again.</source>
        <translation>Su «%1» debería ser una lista, así que el archivo está dañado: vuelve a guardar la sesión.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+67"/>
        <source>Its &quot;%1&quot; should be text, so the file is damaged: save the session again.</source>
        <translation>Su «%1» debería ser texto, así que el archivo está dañado: vuelve a guardar la sesión.</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Its &quot;%1&quot; is empty, so the file is damaged: save the session again.</source>
        <translation>Su «%1» está vacío, así que el archivo está dañado: vuelve a guardar la sesión.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Its lamp calibration cannot be used (%1): calibrate again and save the session again.</source>
        <extracomment>%1 says why the calibration cannot be used</extracomment>
        <translation>Su calibración con lámpara no se puede usar (%1): vuelve a calibrar y guarda de nuevo la sesión.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>It is not a session file of this program.  Open a file saved with File ▸ Save Session.</source>
        <translation>No es un archivo de sesión de este programa. Abre un archivo guardado con Archivo ▸ Guardar sesión.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>It is not a session file: it does not read as JSON (%1 at byte %2).  Open a file saved with File ▸ Save Session.</source>
        <extracomment>%1 is the JSON reader&apos;s own message (in English), %2 a byte count</extracomment>
        <translation>No es un archivo de sesión: no se puede leer como JSON (%1 en el byte %2). Abre un archivo guardado con Archivo ▸ Guardar sesión.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>It was saved by a newer version of the program (session version %1; this one reads up to %2): open it there, or update this program.</source>
        <translation>Se guardó con una versión más reciente del programa (versión de sesión %1; esta lee hasta la %2): ábrelo con esa versión o actualiza este programa.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Its &quot;%1&quot; should be one character, so the file is damaged: save the session again.</source>
        <translation>Su «%1» debería ser un solo carácter, así que el archivo está dañado: vuelve a guardar la sesión.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Its &quot;%1&quot; turns every picture type off, so the file is damaged: save the session again.</source>
        <translation>Su «%1» desactiva todos los tipos de imagen, así que el archivo está dañado: vuelve a guardar la sesión.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cannot write the session to &quot;%1&quot;: %2; the file there, if any, is unchanged.</source>
        <translation>No se puede escribir la sesión en «%1»: %2; el archivo que hubiera allí no ha cambiado.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot open &quot;%1&quot;.  %2</source>
        <extracomment>%1 is the file&apos;s name; %2 says why it cannot be opened, a sentence or two</extracomment>
        <translation>No se puede abrir «%1». %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>It cannot be read: %1.</source>
        <translation>No se puede leer: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is not a regular file but a pipe, a device or a folder: open a file saved with File ▸ Save Session.</source>
        <translation>No es un archivo normal, sino una tubería, un dispositivo o una carpeta: abre un archivo guardado con Archivo ▸ Guardar sesión.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It is larger than a session file can be (1 MiB), so it is not one.  Open a file saved with File ▸ Save Session.</source>
        <translation>Es más grande de lo que puede ser un archivo de sesión (1 MiB), así que no lo es. Abre un archivo guardado con Archivo ▸ Guardar sesión.</translation>
    </message>
    <message>
        <location filename="../windows/session_file.h" line="+28"/>
        <source>Vantrel Session (*.vantrel-session)</source>
        <extracomment>File dialog filter: keep the pattern in brackets</extracomment>
        <translation>Sesión de Vantrel (*.vantrel-session)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../windows/main_window.cpp" line="+37"/>
        <source>JPG files (*.jpg)|*.JPG;*.jpg</source>
        <extracomment>File type filter: translate &quot;JPG files&quot; only; keep the patterns from the | on</extracomment>
        <translation>Archivos JPG (*.jpg)|*.JPG;*.jpg</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>&amp;About</source>
        <translation>A&amp;cerca de</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load Sample (&amp;Left)</source>
        <translation>Cargar &amp;muestra (izquierda)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Reference (&amp;Right)</source>
        <translation>Cargar &amp;referencia (derecha)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the Ex&amp;ample Photographs</source>
        <translation>Abrir las fotografías de &amp;ejemplo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save Sessio&amp;n…</source>
        <translation>&amp;Guardar sesión…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Open Session…</source>
        <translation>&amp;Abrir sesión…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find the Band in the &amp;Sample</source>
        <translation>&amp;Buscar la banda en la muestra</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find the Band in the R&amp;eference</source>
        <translation>Buscar la banda en la re&amp;ferencia</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Calibrate from Lamp Photograph…</source>
        <translation>Ca&amp;librar con la fotografía de una lámpara…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Dark Photograph…</source>
        <translation>Fotografía en &amp;oscuro…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&amp;oncentration Series…</source>
        <translation>Serie de &amp;concentraciones…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Setup</source>
        <translation>Configurar impresión</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CS&amp;V File Export</source>
        <translation>Exportar archivo CS&amp;V</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo Mark</source>
        <translation>&amp;Deshacer marca</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Remove the Lamp Calibration</source>
        <translation>&amp;Quitar la calibración de la lámpara</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove the Dar&amp;k Photograph</source>
        <translation>Quitar la fotografía en &amp;oscuro</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use the Reference&apos;s Band for the &amp;Sample</source>
        <translation>Usar la banda de la referencia para la &amp;muestra</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use the Sample&apos;s Band for the &amp;Reference</source>
        <translation>Usar la banda de la muestra para la &amp;referencia</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sum &amp;Linear Light (Undo the sRGB Curve)</source>
        <extracomment>Menu item, a check mark beside it: add up the light itself, not the camera&apos;s gamma-encoded values</extracomment>
        <translation>Sumar &amp;luz lineal (deshacer la curva sRGB)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Camera JPEGs are gamma-encoded: undone, the sums follow the light and absorbances follow Beer-Lambert.  Takes effect at the next plot.</source>
        <translation>Los JPEG de las cámaras están codificados con gamma: al deshacerla, las sumas siguen a la luz y las absorbancias siguen la ley de Beer-Lambert. Se aplica en la siguiente gráfica.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Actual Size (100 %)</source>
        <translation>&amp;Tamaño real (100 %)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Fit to Pane</source>
        <translation>Ajustar al &amp;panel</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Sample pane</source>
        <translation>Panel de la muestra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference pane</source>
        <translation>Panel de la referencia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sample photograph</source>
        <translation>Fotografía de la muestra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference photograph</source>
        <translation>Fotografía de la referencia</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sample drive</source>
        <translation>Unidad de la muestra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample folders</source>
        <translation>Carpetas de la muestra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample photographs</source>
        <translation>Fotografías de la muestra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference drive</source>
        <translation>Unidad de la referencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference folders</source>
        <translation>Carpetas de la referencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference photographs</source>
        <translation>Fotografías de la referencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plot font size</source>
        <translation>Tamaño de letra de la gráfica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plot font size (points)</source>
        <translation>Tamaño de letra de la gráfica (puntos)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increase spectrum width</source>
        <translation>Aumentar la anchura del espectro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrease spectrum width</source>
        <translation>Reducir la anchura del espectro</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sample blue end wavelength (nm)</source>
        <extracomment>Screen reader names of the band&apos;s fields</extracomment>
        <translation>Longitud de onda del extremo azul de la muestra (nm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sample blue end x (pixels)</source>
        <translation>x del extremo azul de la muestra (píxeles)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample blue end y (pixels)</source>
        <translation>y del extremo azul de la muestra (píxeles)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sample red end wavelength (nm)</source>
        <translation>Longitud de onda del extremo rojo de la muestra (nm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample red end x (pixels)</source>
        <translation>x del extremo rojo de la muestra (píxeles)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sample red end y (pixels)</source>
        <translation>y del extremo rojo de la muestra (píxeles)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spectrum width (pixels)</source>
        <translation>Anchura del espectro (píxeles)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reference blue end wavelength (nm)</source>
        <translation>Longitud de onda del extremo azul de la referencia (nm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference blue end x (pixels)</source>
        <translation>x del extremo azul de la referencia (píxeles)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reference blue end y (pixels)</source>
        <translation>y del extremo azul de la referencia (píxeles)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference red end wavelength (nm)</source>
        <translation>Longitud de onda del extremo rojo de la referencia (nm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reference red end x (pixels)</source>
        <translation>x del extremo rojo de la referencia (píxeles)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference red end y (pixels)</source>
        <translation>y del extremo rojo de la referencia (píxeles)</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>&lt; S a m p l e &lt;</source>
        <extracomment>Side name written one letter a line down a narrow strip: keep a space between letters, and the &lt; marks</extracomment>
        <translation>&lt; M u e s t r a &lt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&gt; R e f e r e n c e &gt;</source>
        <extracomment>Side name written one letter a line down a narrow strip: keep a space between letters, and the &gt; marks</extracomment>
        <translation>&gt; R e f e r e n c i a &gt;</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Plot Trace Selection</source>
        <translation>Selección de la curva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intensity (Sample)</source>
        <translation>Intensidad (muestra)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Intensity (Reference)</source>
        <translation>Intensidad (ref.)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intensity (Both)</source>
        <translation>Intensidad (ambas)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transmittance</source>
        <translation>Transmitancia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absorbance</source>
        <translation>Absorbancia</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Abscissa Selection</source>
        <translation>Selección de la abscisa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pixel Number</source>
        <translation>Número de píxel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wavelength (nm)</source>
        <translation>Long. de onda (nm)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load Sample and Reference Images</source>
        <extracomment>Guide over the panes; the next step to take</extracomment>
        <translation>Carga las imágenes de la muestra y de la referencia</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Make Plot Compute T Compute A</source>
        <extracomment>Button of fixed size, the text wrapped over three lines: Make Plot / Compute T (transmittance) / Compute A (absorbance)</extracomment>
        <translation>Representar Calcular T Calcular A</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Generate Tab-delimited TXT File for Excel</source>
        <extracomment>Button of fixed size, the text wrapped over lines; Excel is the spreadsheet program</extracomment>
        <translation>Generar TXT con tabuladores para Excel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <extracomment>Button of fixed size, about 75 px wide</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit Chart</source>
        <extracomment>Button of fixed size, about 75 px wide</extracomment>
        <translation>Editar gráf.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The legend covers part of the plot: move or hide it with %1.</source>
        <extracomment>%1 is the Edit Chart button&apos;s text</extracomment>
        <translation>La leyenda tapa parte de la gráfica: muévela u ocúltala con %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Input Image Formats</source>
        <translation>Formatos de imagen de entrada</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Plot Font Size</source>
        <translation>Tamaño de letra de la gráfica</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sample Spectrum Parameters</source>
        <translation>Parámetros del espectro de la muestra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference Spectrum Parameters</source>
        <translation>Parámetros del espectro de la referencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spectrum Width (Pixels)</source>
        <translation>Anchura del espectro (píxeles)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Blue Wavelength (nm)</source>
        <translation>Long. onda azul (nm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red Wavelength (nm)</source>
        <translation>Long. onda roja (nm)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>x (pixels)</source>
        <extracomment>Caption under a small field of about 60 px: the horizontal position in the photograph</extracomment>
        <translation>x (píxeles)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>y (pixels)</source>
        <extracomment>Caption under a small field of about 60 px: the vertical position in the photograph</extracomment>
        <translation>y (píxeles)</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Printing numbers not coded.<byte value="xd"/>Click the &quot;Generate Tab-delimited TXT&quot; button to send data to a spreadsheet.<byte value="xd"/>To print the plot, use the print function in the chart editor.</source>
        <translation>Impresión de números no programada.</translation>
    </message>
    <message>
        <location filename="../windows/main_window_fields.cpp" line="+152"/>
        <source>The lamp gives the sample band&apos;s ends %1 and %2 nm: mark the band from its blue end to its red end, between 200 and 999.9 nm, and apply again.</source>
        <translation>La lámpara da a los extremos de la banda de la muestra %1 y %2 nm: marca la banda de su extremo azul a su extremo rojo, entre 200 y 999.9 nm, y vuelve a aplicar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The lamp gives the reference band&apos;s ends %1 and %2 nm: mark the band from its blue end to its red end, between 200 and 999.9 nm, and apply again.</source>
        <translation>La lámpara da a los extremos de la banda de la referencia %1 y %2 nm: marca la banda de su extremo azul a su extremo rojo, entre 200 y 999.9 nm, y vuelve a aplicar.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The lamp calibration cannot give the sample band its wavelengths: %1.  Mark the band within the lamp&apos;s band, or type its wavelengths.</source>
        <extracomment>%1 says what is wrong along the lamp&apos;s band</extracomment>
        <translation>La calibración con lámpara no puede dar sus longitudes de onda a la banda de la muestra: %1. Marca la banda dentro de la banda de la lámpara o escribe sus longitudes de onda.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The lamp calibration cannot give the reference band its wavelengths: %1.  Mark the band within the lamp&apos;s band, or type its wavelengths.</source>
        <translation>La calibración con lámpara no puede dar sus longitudes de onda a la banda de la referencia: %1. Marca la banda dentro de la banda de la lámpara o escribe sus longitudes de onda.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Lamp calibration in force (from %1): %2 fit, RMS residual %3 nm.  The bands&apos; wavelengths follow it until one is typed (Edit ▸ Remove the Lamp Calibration ends it).</source>
        <extracomment>Status line; %1 is the calibration file&apos;s name, %2 the fit&apos;s shape (curved or straight), %3 its RMS residual</extracomment>
        <translation>Calibración con lámpara en vigor (de %1): ajuste %2, residuo RMS %3 nm. Las longitudes de onda de las bandas la siguen hasta que se escriba alguna (Editar ▸ Quitar la calibración de la lámpara la anula).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lamp calibration in force: %1 fit, RMS residual %2 nm.  The bands&apos; wavelengths follow it until one is typed (Edit ▸ Remove the Lamp Calibration ends it).</source>
        <extracomment>Status line; %1 is the fit&apos;s shape (curved or straight), %2 its RMS residual</extracomment>
        <translation>Calibración con lámpara en vigor: ajuste %1, residuo RMS %2 nm. Las longitudes de onda de las bandas la siguen hasta que se escriba alguna (Editar ▸ Quitar la calibración de la lámpara la anula).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>curved</source>
        <extracomment>The shape of the wavelength fit, in &quot;Lamp calibration in force: %1 fit&quot;</extracomment>
        <translation>curvo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>straight</source>
        <translation>lineal</translation>
    </message>
    <message>
        <location filename="../windows/main_window_images.cpp" line="+45"/>
        <source>BMP files (*.BMP)|*.BMP;*.bmp</source>
        <extracomment>File type filters: translate &quot;... files&quot; only; keep the patterns from the | on</extracomment>
        <translation>Archivos BMP (*.BMP)|*.BMP;*.bmp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPG files (*.JPG)|*.JPG;*.jpg</source>
        <translation>Archivos JPG (*.JPG)|*.JPG;*.jpg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG files (*.PNG)|*.PNG;*.png</source>
        <translation>Archivos PNG (*.PNG)|*.PNG;*.png</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Click the band&apos;s blue and red ends.</source>
        <translation>Haz clic en los extremos azul y rojo de la banda.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No photograph loaded.</source>
        <translation>No hay ninguna fotografía cargada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2 by %3 pixels. %4</source>
        <translation>%1, %2 por %3 píxeles. %4</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Dark photograph: %1 subtracted</source>
        <translation>Fotografía en oscuro restada: %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Load Reference Image</source>
        <translation>Cargar imagen de referencia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Load Sample Image</source>
        <translation>Cargar imagen de muestra</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The example photographs are not installed with this copy of the program (they belong in share/vantrel/examples beside its bin folder).</source>
        <translation>Las fotografías de ejemplo no están instaladas con esta copia del programa (deberían estar en share/vantrel/examples, junto a su carpeta bin).</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>At least one file type must be enabled. Defaulting to JPG.</source>
        <translation>Debe estar activado al menos un tipo de archivo. Se usa JPG por defecto.</translation>
    </message>
    <message>
        <location filename="../windows/main_window_marking.cpp" line="+68"/>
        <source>Not showing spectrum location in image.  Current drawing parameters exceed image size.  Please retry setting spectrum location.</source>
        <translation>No se muestra la posición del espectro en la imagen. Los parámetros de dibujo actuales superan el tamaño de la imagen. Vuelve a indicar la posición del espectro.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Sender was not an image.</source>
        <translation>El emisor no era una imagen.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>sample</source>
        <extracomment>The pane&apos;s name, put into sentences such as &quot;Load a photograph into the %1 pane first.&quot;</extracomment>
        <translation>muestra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>reference</source>
        <translation>referencia</translation>
    </message>
    <message>
        <location line="+67"/>
        <location line="+58"/>
        <source>Load a photograph into the %1 pane first.</source>
        <translation>Carga primero una fotografía en el panel de la %1.</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Mark both ends of the %1 band first.</source>
        <translation>Marca primero los dos extremos de la banda de la %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The %1 band&apos;s ends, %2,%3 and %4,%5, do not both lie in the %6 photograph (%7 × %8 pixels): mark the %6 band by hand.</source>
        <translation>Los extremos de la banda de la %1, %2,%3 y %4,%5, no están ambos dentro de la fotografía de la %6 (%7 × %8 píxeles): marca a mano la banda de la %6.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>No bright strip stands out of the %1 photograph: mark the band&apos;s ends by hand.</source>
        <translation>No destaca ninguna franja brillante en la fotografía de la %1: marca a mano los extremos de la banda.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use This Band</source>
        <extracomment>Button in a question box</extracomment>
        <translation>Usar esta banda</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Use the band shown in the %1 pane: blue end at %2,%3, red end at %4,%5, %6 pixels wide?</source>
        <translation>¿Usar la banda mostrada en el panel de la %1: extremo azul en %2,%3, extremo rojo en %4,%5, %6 píxeles de anchura?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>  Its ends take their wavelengths from the lamp calibration in force.</source>
        <extracomment>Follows the question &quot;Use the band shown...?&quot;; keep the two spaces in front</extracomment>
        <translation> Sus extremos toman las longitudes de onda de la calibración con lámpara en vigor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  Its ends keep the wavelengths in the fields, %1 and %2 nm, until you type the true ones or calibrate from a lamp photograph (File ▸ Calibrate from Lamp Photograph…).</source>
        <extracomment>Follows the question &quot;Use the band shown...?&quot;; keep the two spaces in front</extracomment>
        <translation> Sus extremos conservan las longitudes de onda de los campos, %1 y %2 nm, hasta que escribas las verdaderas o calibres con la fotografía de una lámpara (Archivo ▸ Calibrar con la fotografía de una lámpara…).</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>  The %1 pane&apos;s band runs from %2,%3 to %4,%5.</source>
        <extracomment>Follows the question &quot;Use the band shown...?&quot;; keep the two spaces in front</extracomment>
        <translation> La banda del panel de la %1 va de %2,%3 a %4,%5.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use the Reference&apos;s Band for the Sample</source>
        <translation>Usar la banda de la referencia para la muestra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the Sample&apos;s Band for the Reference</source>
        <translation>Usar la banda de la muestra para la referencia</translation>
    </message>
    <message>
        <location filename="../windows/main_window_plot.cpp" line="+89"/>
        <source>Text files (*.txt *.TXT);;All files (*)</source>
        <extracomment>File dialog filter: translate the names, keep the patterns in brackets</extracomment>
        <translation>Archivos de texto (*.txt *.TXT);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Appending new data to pre-existing file.</source>
        <translation>Añadiendo datos nuevos al archivo existente.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>TXT tab-delimited output data reflect most recent plot.</source>
        <translation>Los datos TXT separados por tabuladores corresponden a la última gráfica.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Make a plot first: the CSV file holds the spectra of the last plot.</source>
        <translation>Haz primero una gráfica: el archivo CSV contiene los espectros de la última gráfica.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CSV files (*.csv *.CSV);;All files (*)</source>
        <extracomment>File dialog filter: keep the patterns in brackets</extracomment>
        <translation>Archivos CSV (*.csv *.CSV);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cannot write the CSV file to &quot;%1&quot;: %2; the file there, if any, is unchanged.</source>
        <translation>No se puede escribir el archivo CSV en «%1»: %2; el archivo que hubiera allí no ha cambiado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV file written: %1</source>
        <translation>Archivo CSV escrito: %1</translation>
    </message>
    <message>
        <location filename="../windows/main_window_session.cpp" line="+57"/>
        <source>Cannot save the session.  The field &quot;%1&quot; holds &quot;%2&quot;, not %3: correct it and save again.</source>
        <extracomment>%1 is a field&apos;s name, %2 its text, %3 what it should hold (&quot;a whole number from 0 to 10000&quot;)</extracomment>
        <translation>No se puede guardar la sesión. El campo «%1» contiene «%2», no %3: corrígelo y vuelve a guardar.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>a wavelength from %1 to %2 nm</source>
        <extracomment>What a field should hold, put into &quot;The field ... holds ..., not %3&quot;</extracomment>
        <translation>una longitud de onda de %1 a %2 nm</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>a wavelength at least %1 nm below the red end&apos;s</source>
        <translation>una longitud de onda al menos %1 nm menor que la del extremo rojo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a whole number from 0 to %1</source>
        <translation>un número entero de 0 a %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>a whole number from %1 to %2</source>
        <translation>un número entero de %1 a %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot open &quot;%4&quot;.  The field &quot;%1&quot; holds &quot;%2&quot;, not %3: the file is damaged; save the session again.</source>
        <extracomment>%4 is the session file&apos;s name; %1 a field&apos;s name, %2 its text, %3 what it should hold</extracomment>
        <translation>No se puede abrir «%4». El campo «%1» contiene «%2», no %3: el archivo está dañado; vuelve a guardar la sesión.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: &quot;%2&quot; is not there.</source>
        <translation>%1: «%2» no se encuentra.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: %2.</source>
        <extracomment>A line of a list: %1 is whose photograph, %2 why it did not load</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reference</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dark photograph</source>
        <translation>Fotografía en oscuro</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Series &quot;%1&quot;</source>
        <translation>Serie «%1»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The session is open without these photographs.  Put them back beside the session file, or load others in their place:
%1</source>
        <extracomment>%1 is the list of photographs, one a line</extracomment>
        <translation>La sesión se ha abierto sin estas fotografías. Vuelve a ponerlas junto al archivo de sesión o carga otras en su lugar:
%1</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <location filename="../windows/about_window.cpp" line="+33"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About This Program</source>
        <translation>Acerca de este programa</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Written by the Vantrel Spectrometer team</source>
        <extracomment>A line of the About window, in a place about 255 px wide</extracomment>
        <translation>Escrito por el equipo de Vantrel Spectrometer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vantrel Teaching Lab, Physics Department</source>
        <translation>Vantrel Teaching Lab, Departamento de Física</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright (c) 2026 the Vantrel authors</source>
        <translation>Copyright (c) 2026 los autores de Vantrel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distributed for educational purposes.</source>
        <translation>Distribuido con fines educativos.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <location filename="../windows/point_meaning_dialog.cpp" line="+10"/>
        <source>Clicked Point Is</source>
        <translation>El punto pulsado es</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Blue End of Spectrum</source>
        <extracomment>Buttons of fixed size (about 90 px wide), the text wrapped over two lines</extracomment>
        <translation>Extremo &amp;azul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Red End of Spectrum</source>
        <translation>Extremo &amp;rojo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neither Cancel</source>
        <extracomment>Button: the click meant neither end; wrapped over two lines as &quot;Neither / Cancel&quot;</extracomment>
        <translation>Ninguno Cancelar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Point Click Meaning</source>
        <translation>Significado del clic</translation>
    </message>
</context>
<context>
    <name>TPtInfo</name>
    <message>
        <location filename="../windows/pixel_info_window.cpp" line="+14"/>
        <source>x                    y</source>
        <extracomment>Letters over the pointer&apos;s x and y fields below: keep the spaces, each letter stands over its field</extracomment>
        <translation>x                    y</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>r                      g                     b</source>
        <extracomment>Letters over the red, green and blue fields below: keep the spaces, each letter stands over its field</extracomment>
        <translation>r                      v                     a</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Pointer x (pixels)</source>
        <translation>x del puntero (píxeles)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pointer y (pixels)</source>
        <translation>y del puntero (píxeles)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
</context>
</TS>
