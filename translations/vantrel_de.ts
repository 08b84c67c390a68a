<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Calibration</name>
    <message>
        <location filename="../core/calibration_file.cpp" line="+113"/>
        <source>This is not a calibration file: &quot;%1&quot; is not a number.</source>
        <translation>Dies ist keine Kalibrierdatei: „%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>This calibration file names a lamp this program does not know: &quot;%1&quot;.</source>
        <translation>Diese Kalibrierdatei nennt eine Lampe, die das Programm nicht kennt: „%1“.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The calibration file gives its fit an rms of %1 nm, which no fit of lamp lines has: calibrate with the lamp&apos;s photograph again.</source>
        <translation>Die Kalibrierdatei gibt ihrer Ausgleichskurve einen RMS-Wert von %1 nm, den keine Ausgleichskurve durch Lampenlinien hat: Kalibrieren Sie erneut mit dem Foto der Lampe.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The calibration file&apos;s band has %1 points: a band has a whole number of them, 2 to %2.</source>
        <translation>Der Streifen der Kalibrierdatei hat %1 Punkte: Ein Streifen hat eine ganze Zahl von Punkten, 2 bis %2.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>This is not a calibration file of this program.</source>
        <translation>Dies ist keine Kalibrierdatei dieses Programms.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The calibration file lacks its band or its fit.</source>
        <translation>In der Kalibrierdatei fehlt der Streifen oder die Ausgleichskurve.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The calibration file&apos;s fit cannot be used: along the lamp&apos;s band %1.</source>
        <extracomment>%1 says what the fit would do along the band</extracomment>
        <translation>Die Ausgleichskurve der Kalibrierdatei ist nicht brauchbar: Entlang des Lampenstreifens %1.</translation>
    </message>
    <message>
        <location filename="../core/line_identification.cpp" line="+163"/>
        <source>The lamp lines lie too close together to fit a curve through them.</source>
        <translation>Die Lampenlinien liegen zu dicht beieinander, um eine Kurve durch sie zu legen.</translation>
    </message>
    <message>
        <location line="+897"/>
        <source>%1 and %2</source>
        <extracomment>The end of a list: &quot;a, b and c&quot;; %1 is &quot;a, b&quot;</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>%1 nm is not a line of the %2.</source>
        <translation>%1 nm ist keine Linie der %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The line pinned at band point %1 lies outside the band (0 to %2).</source>
        <translation>Die bei Streifenpunkt %1 festgelegte Linie liegt außerhalb des Streifens (0 bis %2).</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Two pinned lines share a peak or a wavelength: pin each line once, on its own peak.</source>
        <translation>Zwei festgelegte Linien teilen sich einen Peak oder eine Wellenlänge: Legen Sie jede Linie nur einmal fest, auf ihrem eigenen Peak.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The %1&apos;s lines were found in reverse order: the band&apos;s blue end seems to lie at its red end.  Mark the ends the other way round.</source>
        <translation>Die Linien der %1 wurden in umgekehrter Reihenfolge gefunden: Das blaue Ende des Streifens scheint an seinem roten Ende zu liegen. Markieren Sie die Enden andersherum.</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>The peaks are evenly spaced and equally bright, as no lamp&apos;s lines are: the band shows a ripple or a pattern, not a lamp&apos;s spectrum.  Mark the band along the lamp&apos;s spectrum.</source>
        <translation>Die Peaks sind gleichmäßig verteilt und gleich hell, wie es die Linien keiner Lampe sind: Der Streifen zeigt eine Welligkeit oder ein Muster, kein Lampenspektrum. Markieren Sie den Streifen entlang des Lampenspektrums.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>These peaks look more like a %1&apos;s lines than a %2&apos;s: choose the %1.</source>
        <extracomment>%1 is the lamp the peaks look like, %2 the lamp chosen</extracomment>
        <translation>Diese Peaks sehen eher nach den Linien einer %1 aus als nach denen einer %2: Wählen Sie die %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These peaks look as much like a %1&apos;s lines as a %2&apos;s: choose the %1 if that is the lamp photographed.</source>
        <translation>Diese Peaks sehen den Linien einer %1 ebenso ähnlich wie denen einer %2: Wählen Sie die %1, wenn diese Lampe fotografiert wurde.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The lines named put the band&apos;s ends at %1 and %2 nm, beyond the 200.0 to 999.9 nm a band may span.</source>
        <translation>Die angegebenen Linien legen die Enden des Streifens auf %1 und %2 nm, außerhalb der 200.0 bis 999.9 nm, die ein Streifen umfassen darf.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The lines named cannot be right: along the band %1.</source>
        <extracomment>%1 says what the fit would do along the band</extracomment>
        <translation>Die angegebenen Linien können nicht stimmen: Entlang des Streifens %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The lines named (%1) leave %2 strong peaks unexplained, at band points %3: the band shows another lamp&apos;s lines or other light.</source>
        <translation>Die angegebenen Linien (%1) lassen %2 starke Peaks unerklärt, bei den Streifenpunkten %3: Der Streifen zeigt die Linien einer anderen Lampe oder anderes Licht.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The lines named (%1) fit loosely: RMS residual %2 nm.</source>
        <translation>Die angegebenen Linien (%1) passen nur ungenau: RMS-Abweichung %2 nm.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 nm line lies %2 nm off the others&apos; fit, further than its sharp peak allows.</source>
        <translation>Die %1-nm-Linie liegt %2 nm neben der Ausgleichskurve der übrigen Linien, weiter, als ihr scharfer Peak zulässt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only %1 of the lines named (%2) stands out of the band; the others may be noise.</source>
        <translation>Nur %1 der angegebenen Linien (%2) hebt sich vom Streifen ab; die übrigen sind vielleicht nur Rauschen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only %1 of the lines named (%2) stand out of the band; the others may be noise.</source>
        <translation>Nur %1 der angegebenen Linien (%2) heben sich vom Streifen ab; die übrigen sind vielleicht nur Rauschen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Of the lines named (%1) too few are sharp: blurred or blended peaks alone cannot fix the wavelengths.</source>
        <translation>Von den angegebenen Linien (%1) sind zu wenige scharf: Unscharfe oder verschmolzene Peaks allein können die Wellenlängen nicht festlegen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The lines named (%1) put the strong %2 nm line inside the band where it shows nothing.</source>
        <translation>Die angegebenen Linien (%1) legen die starke %2-nm-Linie an eine Stelle des Streifens, an der nichts zu sehen ist.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The peak at band point %1 could be the %2 nm line or the %3 nm one: the others do not tell which.</source>
        <translation>Der Peak bei Streifenpunkt %1 könnte die %2-nm-Linie oder die %3-nm-Linie sein: Die übrigen Linien entscheiden das nicht.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The peak named %1 nm has a colour the camera does not give that wavelength.</source>
        <translation>Der als %1 nm benannte Peak hat eine Farbe, die die Kamera dieser Wellenlänge nicht gibt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The peaks can be named in more than one way: as %1 (the band&apos;s ends at %2 and %3 nm), or as %4 (%5 and %6 nm).</source>
        <translation>Die Peaks lassen sich auf mehr als eine Weise benennen: als %1 (die Enden des Streifens bei %2 und %3 nm) oder als %4 (%5 und %6 nm).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Too little of the band is explained by the lines named (%1) to be sure of them.</source>
        <translation>Die angegebenen Linien (%1) erklären zu wenig vom Streifen, um sicher zu sein.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>below -1000000000.0</source>
        <translation>unter -1000000000,0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>above 1000000000.0</source>
        <translation>über 1000000000,0</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its wavelengths would turn back along it, from %1 down to %2 nm</source>
        <extracomment>A clause: &quot;The fit cannot be used: along the band %1.&quot;</extracomment>
        <translation>würden die Wellenlängen umkehren, von %1 zurück auf %2 nm</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its points would run from %1 to %2 nm, beyond %3 to %4 nm</source>
        <extracomment>A clause: &quot;The fit cannot be used: along the band %1.&quot;</extracomment>
        <translation>würden die Punkte von %1 bis %2 nm reichen, über %3 bis %4 nm hinaus</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>At least two lamp lines are needed for a calibration.</source>
        <translation>Für eine Kalibrierung sind mindestens zwei Lampenlinien nötig.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>No lamp lines found in this band: %1 peaks stand out, and fewer than three of them match the %2&apos;s lines.  Mark the band along the lamp&apos;s spectrum, or choose another lamp.</source>
        <translation>In diesem Streifen wurden keine Lampenlinien gefunden: %1 Peaks heben sich ab, und weniger als drei davon passen zu den Linien der %2. Markieren Sie den Streifen entlang des Lampenspektrums oder wählen Sie eine andere Lampe.</translation>
    </message>
</context>
<context>
    <name>CalibrationWindow</name>
    <message>
        <location filename="../windows/calibration_window.cpp" line="+57"/>
        <source>Pictures|*.bmp;*.BMP;*.jpg;*.JPG;*.jpeg;*.JPEG;*.png;*.PNG</source>
        <extracomment>File type filter: translate &quot;Pictures&quot; only; keep the patterns from the | on</extracomment>
        <translation>Bilder|*.bmp;*.BMP;*.jpg;*.JPG;*.jpeg;*.JPEG;*.png;*.PNG</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Click the band&apos;s blue end, then its red end, on the picture.</source>
        <translation>Klicken Sie im Bild auf das blaue Ende des Streifens, dann auf sein rotes Ende.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>1 peak</source>
        <extracomment>Put into &quot;Found %1 ...&quot;</extracomment>
        <translation>1 Peak</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 peaks</source>
        <translation>%1 Peaks</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 line</source>
        <extracomment>Put into &quot;... and named %1 ...&quot;</extracomment>
        <translation>1 Linie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 lines</source>
        <translation>%1 Linien</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>sample</source>
        <extracomment>The pane&apos;s name, put into &quot;Load the lamp photograph into the %1 pane ...&quot;</extracomment>
        <translation>Probe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cannot read the calibration &quot;%1&quot;: %2</source>
        <translation>Die Kalibrierung „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is not a regular file but a pipe, a device or a folder: load a file saved with Save Calibration.</source>
        <translation>„%1“ ist keine gewöhnliche Datei, sondern eine Pipe, ein Gerät oder ein Ordner: Laden Sie eine mit Kalibrierung speichern gespeicherte Datei.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is larger than a calibration file can be (1 MiB): load a file saved with Save Calibration.</source>
        <translation>„%1“ ist größer, als eine Kalibrierungsdatei sein kann (1 MiB): Laden Sie eine mit Kalibrierung speichern gespeicherte Datei.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Calibrate from Lamp Photograph</source>
        <translation>Mit Lampenfoto kalibrieren</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Lamp calibration</source>
        <translation>Lampenkalibrierung</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Lamp photograph:</source>
        <translation>Lampenfoto:</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+33"/>
        <source>Lamp photograph</source>
        <translation>Lampenfoto</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>the sample pane&apos;s, with its band</source>
        <translation>aus dem Bereich „Probe“, mit seinem Streifen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the reference pane&apos;s, with its band</source>
        <translation>aus dem Bereich „Referenz“, mit seinem Streifen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a lamp photograph opened here</source>
        <translation>ein hier geöffnetes Lampenfoto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lamp:</source>
        <translation>Lampe:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lamp</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Lamp spectrum</source>
        <translation>Lampenspektrum</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+14"/>
        <source>Band point</source>
        <translation>Streifenpunkt</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Lamp lines</source>
        <translation>Lampenlinien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Residual (nm)</source>
        <translation>Abweichung (nm)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Lamp Photograph…</source>
        <translation>Lampenfoto öffnen…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Calibration…</source>
        <translation>Kalibrierung speichern…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load Calibration…</source>
        <translation>Kalibrierung laden…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Load the lamp photograph into the %1 pane and mark its band.</source>
        <translation>Laden Sie das Lampenfoto in den Bereich „%1“ und markieren Sie seinen Streifen.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>No lamp photograph is open in this window.</source>
        <translation>In diesem Fenster ist kein Lampenfoto geöffnet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The lamp band&apos;s ends are not marked yet.</source>
        <translation>Die Enden des Lampenstreifens sind noch nicht markiert.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The band, %1 pixels wide, runs off the photograph.  Mark its ends further inside.</source>
        <translation>Der Streifen, %1 Pixel breit, reicht über das Foto hinaus. Markieren Sie seine Enden weiter innen.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Use the band shown on the lamp photograph: blue end at %1,%2, red end at %3,%4, %5 pixels wide?</source>
        <translation>Den Streifen auf dem Lampenfoto verwenden: blaues Ende bei %1,%2, rotes Ende bei %3,%4, %5 Pixel breit?</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>Give at least two peaks a lamp line, in the table or by clicking them in the chart.</source>
        <translation>Ordnen Sie mindestens zwei Peaks eine Lampenlinie zu, in der Tabelle oder durch Klicken auf die Peaks im Diagramm.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Not sure</source>
        <translation>Unsicher</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Not sure of these lines, a best guess only: %1  Click a peak you know in the chart, choose its line, and the others are named around it.  %2</source>
        <translation>Diese Linien sind unsicher, nur eine beste Schätzung: %1 Klicken Sie im Diagramm auf einen Peak, den Sie kennen, und wählen Sie seine Linie; die übrigen werden dann danach benannt. %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Curved</source>
        <extracomment>The fit&apos;s shape, put into &quot;%1 fit: ...&quot;</extracomment>
        <translation>Quadratische Ausgleichskurve</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Straight</source>
        <translation>Ausgleichsgerade</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 fit: %2 nm at the blue end, %3 nm at the red end; RMS residual %4 nm.</source>
        <translation>%1: %2 nm am blauen Ende, %3 nm am roten Ende; RMS-Abweichung %4 nm.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 fit over %2 lines: %3 nm at the blue end, %4 nm at the red end; RMS residual %5 nm.</source>
        <extracomment>%1 is the fit&apos;s shape (Curved, Straight), %2 a number of lines</extracomment>
        <translation>%1 durch %2 Linien: %3 nm am blauen Ende, %4 nm am roten Ende; RMS-Abweichung %5 nm.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Loaded the calibration &quot;%1&quot;: Apply puts it in force.</source>
        <translation>Kalibrierung „%1“ geladen: „Anwenden“ setzt sie in Kraft.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open the lamp photograph with Open Lamp Photograph…, or choose a pane&apos;s photograph as the lamp photograph.</source>
        <translation>Öffnen Sie das Lampenfoto mit „Lampenfoto öffnen…“ oder wählen Sie das Foto eines Bereichs als Lampenfoto.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load the lamp photograph into the %1 pane and mark its band, or open it in this window with Open Lamp Photograph…</source>
        <translation>Laden Sie das Lampenfoto in den Bereich „%1“ und markieren Sie seinen Streifen, oder öffnen Sie es in diesem Fenster mit „Lampenfoto öffnen…“.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The program found no band on this photograph.  %1</source>
        <translation>Das Programm hat auf diesem Foto keinen Streifen gefunden. %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Now click the band&apos;s red end on the picture.</source>
        <translation>Klicken Sie jetzt im Bild auf das rote Ende des Streifens.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Found no peaks in this band.  %1</source>
        <translation>In diesem Streifen wurden keine Peaks gefunden. %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Found no peaks in this band.  Check that the band marked in the %1 pane runs along the lamp&apos;s spectrum, from its blue end to its red end.</source>
        <translation>In diesem Streifen wurden keine Peaks gefunden. Prüfen Sie, ob der im Bereich „%1“ markierte Streifen entlang des Lampenspektrums verläuft, von seinem blauen bis zu seinem roten Ende.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Found %1, but the lines named are only a guess.  Click a peak whose line you know in the chart and choose that line in the table: the others are named around it.</source>
        <extracomment>%1 is a number of peaks (&quot;3 peaks&quot;)</extracomment>
        <translation>%1 gefunden, aber die Namen der Linien sind nur geschätzt. Klicken Sie im Diagramm auf einen Peak, dessen Linie Sie kennen, und wählen Sie diese Linie in der Tabelle: Die übrigen werden dann danach benannt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Found %1 and named %2 of the %3.  If a line is named wrongly, click its peak in the chart and choose its line in the table.</source>
        <extracomment>%1 is a number of peaks (&quot;3 peaks&quot;), %2 of lines (&quot;2 lines&quot;), %3 the lamp (&quot;fluorescent lamp&quot;)</extracomment>
        <translation>%1 gefunden und %2 der %3 benannt. Ist eine Linie falsch benannt, klicken Sie im Diagramm auf ihren Peak und wählen Sie ihre Linie in der Tabelle.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Found %1 but could not name the lines of the %2.  Click a peak whose line you know in the chart and choose that line in the table.</source>
        <extracomment>%1 is a number of peaks (&quot;3 peaks&quot;), %2 the lamp (&quot;fluorescent lamp&quot;)</extracomment>
        <translation>%1 gefunden, aber die Linien der %2 konnten nicht benannt werden. Klicken Sie im Diagramm auf einen Peak, dessen Linie Sie kennen, und wählen Sie diese Linie in der Tabelle.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Found %1 and named %2, but they give no fit: check the line given to each peak in the table.</source>
        <extracomment>%1 is a number of peaks (&quot;3 peaks&quot;), %2 of lines (&quot;2 lines&quot;)</extracomment>
        <translation>%1 gefunden und %2 benannt, aber sie ergeben keine Ausgleichskurve: Prüfen Sie in der Tabelle, welche Linie jedem Peak zugeordnet ist.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source> (pinned)</source>
        <translation> (festgelegt)</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>This fit puts the lamp band&apos;s ends at %1 and %2 nm, outside %3 to %4 nm, so it is not applied.  Check the line given to each peak in the table.</source>
        <translation>Diese Ausgleichskurve legt die Enden des Lampenstreifens auf %1 und %2 nm, außerhalb von %3 bis %4 nm; daher wird sie nicht angewendet. Prüfen Sie in der Tabelle, welche Linie jedem Peak zugeordnet ist.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The lines miss this fit by %1 nm (RMS): a line is probably given to the wrong peak.</source>
        <translation>Die Linien weichen um %1 nm (RMS) von dieser Ausgleichskurve ab: Wahrscheinlich ist eine Linie dem falschen Peak zugeordnet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The program is not sure of these lines: %1</source>
        <translation>Das Programm ist sich bei diesen Linien nicht sicher: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1  Apply this calibration all the same?</source>
        <translation>%1 Diese Kalibrierung trotzdem anwenden?</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+10"/>
        <source>Calibrations (*.calibration);;All files (*)</source>
        <translation>Kalibrierungen (*.calibration);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Cannot write the calibration to &quot;%1&quot;: %2; the file there, if any, is unchanged.</source>
        <translation>Die Kalibrierung kann nicht in „%1“ geschrieben werden: %2; eine dort vorhandene Datei bleibt unverändert.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Loaded from &quot;%1&quot;: %2</source>
        <translation>Geladen aus „%1“: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The file does not name its lamp photograph, so none is shown.</source>
        <translation>Die Datei nennt ihr Lampenfoto nicht, daher wird keines angezeigt.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Its lamp photograph, &quot;%1&quot;, is not shown: it cannot be read.</source>
        <translation>Ihr Lampenfoto „%1“ wird nicht angezeigt: Es kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <location filename="../chart/chart_filling.cpp" line="+195"/>
        <source>The sample photograph is too dark to measure at %1 nm</source>
        <translation>Das Foto der Probe ist bei %1 nm zu dunkel zum Messen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The sample photograph is too dark to measure at pixels %1</source>
        <translation>Das Foto der Probe ist bei den Pixeln %1 zu dunkel zum Messen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reference photograph is too dark to measure at %1 nm</source>
        <translation>Das Foto der Referenz ist bei %1 nm zu dunkel zum Messen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reference photograph is too dark to measure at pixels %1</source>
        <translation>Das Foto der Referenz ist bei den Pixeln %1 zu dunkel zum Messen</translation>
    </message>
</context>
<context>
    <name>ChartAccessible</name>
    <message>
        <location filename="../chart/chart_accessible.cpp" line="+42"/>
        <source>Value</source>
        <extracomment>What a screen reader calls an untitled axis</extracomment>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Abscissa</source>
        <translation>Abszisse</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 and %2</source>
        <extracomment>The end of a list heard by a screen reader: &quot;a, b and c&quot;; %1 is &quot;a, b&quot;</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Labelled peaks</source>
        <translation>Beschriftete Peaks</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 peaks</source>
        <translation>%1 Peaks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Label</source>
        <extracomment>A column of the table of peaks a screen reader reads</extracomment>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Trace</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <location line="+195"/>
        <source>Series %1</source>
        <translation>Reihe %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nothing plotted yet.</source>
        <translation>Noch nichts dargestellt.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 against %2, %3 points.</source>
        <extracomment>A chart heard by a screen reader: %1 the traces, %2 the abscissa, %3 a number of points</extracomment>
        <translation>%1 gegen %2, %3 Punkte.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 against %2, %3 traces of %4 points each.</source>
        <extracomment>A chart heard by a screen reader: %1 the traces, %2 the abscissa</extracomment>
        <translation>%1 gegen %2, %3 Kurven mit je %4 Punkten.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 %2 points</source>
        <extracomment>A trace and its number of points, one of a list</extracomment>
        <translation>%1 mit %2 Punkten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 against %2, %3.</source>
        <extracomment>A chart heard by a screen reader: %1 the traces, %2 the abscissa, %3 each trace&apos;s points</extracomment>
        <translation>%1 gegen %2, %3.</translation>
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
        <translation>Untere Achse %1 von %2 bis %3; linke Achse %4 von %5 bis %6.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Dips labelled at %1.</source>
        <translation>Minima beschriftet bei %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peaks labelled at %1.</source>
        <translation>Peaks beschriftet bei %1.</translation>
    </message>
</context>
<context>
    <name>ChartAdapter</name>
    <message>
        <location filename="../chart/chart_adapter.cpp" line="+40"/>
        <source>left</source>
        <extracomment>An axis, put into &quot;The %1 axis minimum ...&quot;</extracomment>
        <translation>linken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>bottom</source>
        <translation>unteren</translation>
    </message>
    <message>
        <location line="+590"/>
        <source>The %1 axis %2 %3 is not a number the axis can show.</source>
        <extracomment>%1 is the axis (left, bottom), %2 minimum, maximum or increment</extracomment>
        <translation>Der Wert %3 (%2 der %1 Achse) ist keine Zahl, die die Achse darstellen kann.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>The pen width %1 of a series must be at least 1.</source>
        <translation>Die Linienstärke %1 einer Reihe muss mindestens 1 sein.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>A series needs as many x values (%1) as y values (%2).</source>
        <translation>Eine Reihe braucht ebenso viele x-Werte (%1) wie y-Werte (%2).</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The font size %1 must be at least 1 point.</source>
        <translation>Die Schriftgröße %1 muss mindestens 1 Punkt betragen.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 axis minimum %2 cannot be above its maximum %3.</source>
        <translation>Das Minimum %2 der %1 Achse darf nicht über ihrem Maximum %3 liegen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 axis maximum %2 cannot be below its minimum %3.</source>
        <translation>Das Maximum %2 der %1 Achse darf nicht unter ihrem Minimum %3 liegen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>increment</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The %1 axis increment %2 cannot be negative.</source>
        <translation>Die Schrittweite %2 der %1 Achse darf nicht negativ sein.</translation>
    </message>
    <message>
        <location line="+193"/>
        <source>there is not enough memory to draw it at %1 x %2 pixels</source>
        <extracomment>Why a chart file was not written, put into &quot;The chart could not be written to ...: %2.&quot;</extracomment>
        <translation>es ist nicht genug Speicher vorhanden, um es mit %1 x %2 Pixeln zu zeichnen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>it could not be encoded as PNG</source>
        <translation>es konnte nicht als PNG kodiert werden</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+7"/>
        <source>it could not be drawn as %1</source>
        <translation>es konnte nicht als %1 gezeichnet werden</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>the disk took no more</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The chart cannot be saved as &quot;%1&quot;: the name must end in .png, .svg or .pdf.</source>
        <translation>Das Diagramm kann nicht als „%1“ gespeichert werden: Der Name muss auf .png, .svg oder .pdf enden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The chart cannot be saved at %1 x %2 pixels.</source>
        <translation>Das Diagramm kann nicht mit %1 x %2 Pixeln gespeichert werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The chart could not be written to &quot;%1&quot;: %2.</source>
        <translation>Das Diagramm konnte nicht in „%1“ geschrieben werden: %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>nothing was drawn</source>
        <translation>es wurde nichts gezeichnet</translation>
    </message>
</context>
<context>
    <name>ChartEditor</name>
    <message>
        <location filename="../windows/chart_editor.cpp" line="+45"/>
        <source>Red</source>
        <extracomment>Colour names in the series colour list</extracomment>
        <translation>Rot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fuchsia</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange</source>
        <translation>Orange</translation>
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
        <translation>Diagramm-Editor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Chart settings</source>
        <translation>Diagrammeinstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left Axis</source>
        <translation>Linke Achse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom Axis</source>
        <translation>Untere Achse</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+184"/>
        <source>Series</source>
        <translation>Reihen</translation>
    </message>
    <message>
        <location line="-182"/>
        <source>Print...</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save As...</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>PNG width (pixels)</source>
        <translation>PNG-Breite (Pixel)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PNG resolution (dots per inch)</source>
        <translation>PNG-Auflösung (Punkte pro Zoll)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> dpi</source>
        <translation> dpi</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>at</source>
        <extracomment>Between the PNG width and resolution fields: &quot;PNG [800 px] at [96 dpi]&quot;</extracomment>
        <translation>mit</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Chart editor</source>
        <translation>Diagramm-Editor</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+52"/>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+80"/>
        <source>Title font size:</source>
        <translation>Schriftgröße des Titels:</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>Show the legend</source>
        <translation>Legende anzeigen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Legend left (%):</source>
        <translation>Legende links (%):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legend top (%):</source>
        <translation>Legende oben (%):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Legend font size:</source>
        <translation>Schriftgröße der Legende:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Label the main peaks</source>
        <translation>Die wichtigsten Peaks beschriften</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Show the title</source>
        <translation>Titel anzeigen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Automatic scaling</source>
        <translation>Automatische Skalierung</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Minimum:</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum:</source>
        <translation>Maximum:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increment (0: automatic):</source>
        <translation>Schrittweite (0: automatisch):</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Label font size:</source>
        <translation>Schriftgröße der Beschriftung:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Left axis title</source>
        <extracomment>Screen reader names of the axis pages&apos; fields</extracomment>
        <translation>Titel der linken Achse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom axis title</source>
        <translation>Titel der unteren Achse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left axis title shown</source>
        <translation>Titel der linken Achse angezeigt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom axis title shown</source>
        <translation>Titel der unteren Achse angezeigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left axis automatic scaling</source>
        <translation>Automatische Skalierung der linken Achse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom axis automatic scaling</source>
        <translation>Automatische Skalierung der unteren Achse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left axis minimum</source>
        <translation>Minimum der linken Achse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom axis minimum</source>
        <translation>Minimum der unteren Achse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left axis maximum</source>
        <translation>Maximum der linken Achse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom axis maximum</source>
        <translation>Maximum der unteren Achse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left axis increment (0: automatic)</source>
        <translation>Schrittweite der linken Achse (0: automatisch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom axis increment (0: automatic)</source>
        <translation>Schrittweite der unteren Achse (0: automatisch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left axis label font size</source>
        <translation>Schriftgröße der Beschriftung der linken Achse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom axis label font size</source>
        <translation>Schriftgröße der Beschriftung der unteren Achse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left axis title font size</source>
        <translation>Schriftgröße des Titels der linken Achse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom axis title font size</source>
        <translation>Schriftgröße des Titels der unteren Achse</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Series:</source>
        <translation>Reihe:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drawn</source>
        <translation>Gezeichnet</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Colour:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Pen width:</source>
        <translation>Linienstärke:</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(untitled)</source>
        <translation>(ohne Titel)</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>„%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The chart could not be printed: the printer did not start.</source>
        <translation>Das Diagramm konnte nicht gedruckt werden: Der Drucker hat nicht begonnen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>PNG picture (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
        <translation>PNG-Bild (*.png);;SVG-Zeichnung (*.svg);;PDF-Dokument (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ChartFilling</name>
    <message>
        <location filename="../chart/chart_filling.cpp" line="-148"/>
        <source>Transmittance</source>
        <translation>Transmission</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absorbance</source>
        <translation>Extinktion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+200"/>
        <source>Wavelength (nm)</source>
        <translation>Wellenlänge (nm)</translation>
    </message>
    <message>
        <location line="-175"/>
        <source>Sample Red I</source>
        <translation>Probe Rot I</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sample Green I</source>
        <translation>Probe Grün I</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sample Blue I</source>
        <translation>Probe Blau I</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sample Total Intensity</source>
        <translation>Probe Gesamtintensität</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample Intensity</source>
        <translation>Probe Intensität</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference Red I</source>
        <translation>Referenz Rot I</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference Green I</source>
        <translation>Referenz Grün I</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference Blue I</source>
        <translation>Referenz Blau I</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reference Total Intensity</source>
        <translation>Referenz Gesamtintensität</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference Intensity</source>
        <translation>Referenz Intensität</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>sample %1 %2 nm</source>
        <extracomment>Clipped ranges in the chart&apos;s note: %1 a channel (red, green, blue), %2 a list of ranges</extracomment>
        <translation>Probe %1 %2 nm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>sample %1 pixels %2</source>
        <translation>Probe %1 Pixel %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reference %1 %2 nm</source>
        <translation>Referenz %1 %2 nm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reference %1 pixels %2</source>
        <translation>Referenz %1 Pixel %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Data</source>
        <extracomment>The chart&apos;s title before anything is plotted</extracomment>
        <translation>Daten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+36"/>
        <source>Pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Something is wrong with the abscissa scaling. Requested min =%1, Requested max = %2</source>
        <translation>Mit der Skalierung der Abszisse stimmt etwas nicht. Angefordertes Min. = %1, angefordertes Max. = %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Clipped (a channel at 255): %1</source>
        <translation>Übersteuert (ein Kanal bei 255): %1</translation>
    </message>
</context>
<context>
    <name>DarkFrame</name>
    <message>
        <location filename="../windows/series_window_run.cpp" line="+228"/>
        <location filename="../core/plot_rules.cpp" line="+96"/>
        <source>reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <location filename="../core/dark_frame.cpp" line="+35"/>
        <source>the dark photograph is %1 x %2 pixels, smaller than the %3&apos;s band reaches (column %4, row %5); take it through the same set-up, at the photographs&apos; size</source>
        <extracomment>A clause, also said as a sentence of its own; %3 names the band&apos;s photograph (&quot;sample&quot;, &quot;reference&quot;)</extracomment>
        <translation>das Dunkelbild misst %1 x %2 Pixel und ist kleiner, als der Streifen reicht (%3: Spalte %4, Zeile %5); nehmen Sie es mit demselben Aufbau und in der Größe der Fotos auf</translation>
    </message>
    <message>
        <location filename="../core/plot_rules.cpp" line="-1"/>
        <source>sample</source>
        <translation>Probe</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <location filename="../export/tab_export.cpp" line="+86"/>
        <source>Cannot write to %1: %2</source>
        <extracomment>%2 is the system&apos;s reason</extracomment>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+272"/>
        <source>Cannot write to %1: it ends in an export cut short that could not be removed (%2)</source>
        <translation>In %1 kann nicht geschrieben werden: Die Datei endet mit einem abgebrochenen Export, der nicht entfernt werden konnte (%2)</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Cannot write to %1: it is not a regular file</source>
        <translation>In %1 kann nicht geschrieben werden: Es ist keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cannot write to %1: %2; the part written could not be taken back (%3), so the file may end in part of this block until the next export removes it</source>
        <translation>In %1 kann nicht geschrieben werden: %2; der bereits geschriebene Teil konnte nicht zurückgenommen werden (%3), daher endet die Datei vielleicht mit einem Teil dieses Blocks, bis der nächste Export ihn entfernt</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>removed an export cut short at the end of %1 (%2 bytes, left by an export that was stopped) before adding this one</source>
        <extracomment>A clause, also said as a sentence of its own</extracomment>
        <translation>am Ende von %1 wurde ein abgebrochener Export entfernt (%2 Bytes, von einem gestoppten Export hinterlassen), bevor dieser angefügt wurde</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>kept the end of %1 as it was, since it is no export cut short (a block that lost its closing blank row, or other text), and added this export after a blank row</source>
        <extracomment>A clause, also said as a sentence of its own</extracomment>
        <translation>das Ende von %1 wurde unverändert gelassen, da es kein abgebrochener Export ist (ein Block ohne seine abschließende Leerzeile oder anderer Text), und dieser Export nach einer Leerzeile angefügt</translation>
    </message>
</context>
<context>
    <name>Extraction</name>
    <message>
        <location filename="../core/extraction.cpp" line="+408"/>
        <source>Is the box a point?</source>
        <translation>Ist der Rahmen ein Punkt?</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Unexpected x span. y = %1, x values %2, %3</source>
        <translation>Unerwartete x-Spanne. y = %1, x-Werte %2, %3</translation>
    </message>
    <message>
        <location line="+177"/>
        <source>The band width must be between 1 and %1 pixels, not %2.</source>
        <translation>Die Streifenbreite muss zwischen 1 und %1 Pixeln liegen, nicht %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The band&apos;s ends lie too far outside the picture.</source>
        <translation>Die Enden des Streifens liegen zu weit außerhalb des Bildes.</translation>
    </message>
    <message>
        <location filename="../core/messages.h" line="+44"/>
        <source>Scan line index out of range</source>
        <translation>Index der Bildzeile außerhalb des Bereichs</translation>
    </message>
</context>
<context>
    <name>FieldChecks</name>
    <message>
        <location filename="../windows/field_checks.cpp" line="+18"/>
        <source>Entered value below allowed minimum of %1.  Setting to allowed minimum.</source>
        <translation>Eingegebener Wert unter dem erlaubten Minimum von %1. Das erlaubte Minimum wird gesetzt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Entered value above allowed maximum of %1.  Setting to allowed maximum.</source>
        <translation>Eingegebener Wert über dem erlaubten Maximum von %1. Das erlaubte Maximum wird gesetzt.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Input must be an integer between %1 and %2.</source>
        <translation>Die Eingabe muss eine ganze Zahl zwischen %1 und %2 sein.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Input must be a real number in the range %1 to %2.  Please re-enter.</source>
        <translation>Die Eingabe muss eine reelle Zahl im Bereich von %1 bis %2 sein. Bitte neu eingeben.</translation>
    </message>
</context>
<context>
    <name>FieldText</name>
    <message>
        <location filename="../widgets/field_text.cpp" line="+188"/>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>„%1“ ist keine gültige ganze Zahl.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>„%1“ ist keine gültige Dezimalzahl.</translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <location filename="../core/geometry.cpp" line="+200"/>
        <source>This is a pure rectangle, aligned with an axis. Program bug!</source>
        <translation>Dies ist ein reines, achsenparalleles Rechteck. Programmfehler!</translation>
    </message>
</context>
<context>
    <name>Lamps</name>
    <message>
        <location filename="../core/lamp_lines.cpp" line="+79"/>
        <source>fluorescent lamp</source>
        <translation>Leuchtstofflampe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>neon lamp</source>
        <translation>Neonlampe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hydrogen lamp</source>
        <translation>Wasserstofflampe</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <location filename="../imaging/picture.cpp" line="+46"/>
        <source>Not enough memory to load the picture %1: its %2 x %3 pixels need %4 MB</source>
        <translation>Nicht genug Speicher, um das Bild %1 zu laden: Seine %2 x %3 Pixel brauchen %4 MB</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot read the picture %1: %2</source>
        <extracomment>%2 says why, often in the system&apos;s words</extracomment>
        <translation>Das Bild %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 is not a picture file (the name must end in .bmp, .jpg, .jpeg or .png)</source>
        <translation>%1 ist keine Bilddatei (der Name muss auf .bmp, .jpg, .jpeg oder .png enden)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 does not decode as a %2 picture</source>
        <extracomment>%2 is the picture format: BMP, PNG or JPEG</extracomment>
        <translation>%1 lässt sich nicht als %2-Bild dekodieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 does not decode as a %2 picture: %3</source>
        <extracomment>%2 is the picture format: BMP, PNG or JPEG; %3 the decoder&apos;s own words</extracomment>
        <translation>%1 lässt sich nicht als %2-Bild dekodieren: %3</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <location filename="../imaging/qt_pictures.cpp" line="+229"/>
        <source>the file ends before the picture does</source>
        <translation>die Datei endet vor dem Ende des Bildes</translation>
    </message>
    <message>
        <location filename="../imaging/picture.h" line="+17"/>
        <source>When is a graphic file not a graphic file?</source>
        <extracomment>A message box&apos;s heading over why the file was refused</extracomment>
        <translation>Wann ist eine Bilddatei keine Bilddatei?</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <location filename="../core/plot_rules.cpp" line="-60"/>
        <source>Scale parameters must allow a finite range of pixels or wavelengths to be displayed.  Please assign spectral range. Possible cause: missing image.</source>
        <translation>Die Skalierung muss einen endlichen Bereich von Pixeln oder Wellenlängen darstellen lassen. Bitte legen Sie den Spektralbereich fest. Mögliche Ursache: fehlendes Bild.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Maximum and minimum wavelengths must be different.</source>
        <translation>Maximale und minimale Wellenlänge müssen verschieden sein.</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <location filename="../windows/prompts.cpp" line="+15"/>
        <source>An unknown error ended the operation.</source>
        <translation>Ein unbekannter Fehler hat den Vorgang beendet.</translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <location filename="../windows/qt_prompts.cpp" line="+40"/>
        <source>Pictures (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Open Picture</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <location line="+155"/>
        <source>Print Setup</source>
        <translation>Druckeinrichtung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Ratio</name>
    <message>
        <location filename="../core/ratio.cpp" line="+38"/>
        <source>Point %1 is outside the spectrum.</source>
        <translation>Punkt %1 liegt außerhalb des Spektrums.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The sample spectrum has no points.</source>
        <translation>Das Probenspektrum hat keine Punkte.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reference spectrum has no points.</source>
        <translation>Das Referenzspektrum hat keine Punkte.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sample spectrum holds fewer wavelengths or intensities than its %1 points.</source>
        <translation>Das Probenspektrum enthält weniger Wellenlängen oder Intensitäten als seine %1 Punkte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The reference spectrum holds fewer wavelengths or intensities than its %1 points.</source>
        <translation>Das Referenzspektrum enthält weniger Wellenlängen oder Intensitäten als seine %1 Punkte.</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>Spectrum identity not recognized for outpt = referencespectrum</source>
        <translation>Spektrum nicht erkannt für outpt = referencespectrum</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Spectrum identity not recognized for outpt = samplespectrum</source>
        <translation>Spektrum nicht erkannt für outpt = samplespectrum</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Spectrum identity not recognized when trying to interpolate.</source>
        <translation>Spektrum beim Interpolieren nicht erkannt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Wavelength decreasing or 0 when trying to interpolate.</source>
        <translation>Wellenlänge fallend oder 0 beim Interpolieren.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Sample and reference wavelength ranges do not overlap; cannot compute transmittance or absorbance.</source>
        <translation>Die Wellenlängenbereiche von Probe und Referenz überlappen nicht; Transmission und Extinktion können nicht berechnet werden.</translation>
    </message>
</context>
<context>
    <name>Series</name>
    <message>
        <location filename="../core/concentration_series.cpp" line="+51"/>
        <source>The series needs at least two standards (photographs with a concentration) in the fit; it has %1.  Add standards or tick them back into the fit.</source>
        <translation>Die Reihe braucht mindestens zwei Standards (Fotos mit einer Konzentration) in der Ausgleichsgerade; sie hat %1. Fügen Sie Standards hinzu oder setzen Sie ihr Häkchen „Für Gerade“ wieder.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Every standard in the fit has the concentration %1: a line needs standards of at least two concentrations.</source>
        <translation>Jeder Standard in der Ausgleichsgerade hat die Konzentration %1: Eine Gerade braucht Standards mit mindestens zwei Konzentrationen.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The standards&apos; absorbance does not change with their concentration: choose a wavelength where the substance absorbs.</source>
        <translation>Die Extinktion der Standards ändert sich nicht mit ihrer Konzentration: Wählen Sie eine Wellenlänge, bei der der Stoff absorbiert.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The line&apos;s slope, the absorbance per unit of concentration, lies beyond the numbers the program can hold: write the concentrations in a unit that brings them nearer 1.</source>
        <translation>Die Steigung der Geraden, die Extinktion je Konzentrationseinheit, liegt jenseits der Zahlen, die das Programm darstellen kann: Geben Sie die Konzentrationen in einer Einheit an, die sie näher an 1 bringt.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The absorbance at %1 nm cannot be measured (the reference too dark there, or the sample far brighter): choose another wavelength or take the photographs again.</source>
        <translation>Die Extinktion bei %1 nm kann nicht gemessen werden (die Referenz ist dort zu dunkel oder die Probe viel heller): Wählen Sie eine andere Wellenlänge oder nehmen Sie die Fotos neu auf.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No point of the spectrum lies within %1 nm of %2 nm: choose a wavelength inside the band, or average over more nanometres.</source>
        <translation>Kein Punkt des Spektrums liegt innerhalb von %1 nm um %2 nm: Wählen Sie eine Wellenlänge innerhalb des Streifens oder mitteln Sie über mehr Nanometer.</translation>
    </message>
    <message>
        <location filename="../core/series_analysis.cpp" line="+31"/>
        <source>The most concentrated standard has no absorbance to find its peak in: give the wavelength to read the series at.</source>
        <translation>Der Standard mit der höchsten Konzentration hat keine Extinktion, in der sein Peak zu finden wäre: Geben Sie die Wellenlänge an, bei der die Reihe ausgewertet werden soll.</translation>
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
        <translation>Die zu kombinierenden Streifen sind unterschiedlich lang: Fotografieren Sie sie mit demselben Aufbau und mit denselben Enden.</translation>
    </message>
</context>
<context>
    <name>SeriesFile</name>
    <message>
        <location filename="../core/series_file.cpp" line="+43"/>
        <source>Line %1 of the series file opens a quote it does not close.</source>
        <translation>Zeile %1 der Reihendatei öffnet ein Anführungszeichen, das sie nicht schließt.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Line %1 of the series file names no photograph (or an empty one beside a &quot;;&quot;): write &quot;photograph,concentration&quot;.</source>
        <translation>Zeile %1 der Reihendatei nennt kein Foto (oder ein leeres neben einem „;“): Schreiben Sie „photograph,concentration“.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Line %1 of the series file must be the header &quot;photograph,concentration&quot;; it reads as a solution&apos;s line.</source>
        <translation>Zeile %1 der Reihendatei muss die Kopfzeile „photograph,concentration“ sein; sie liest sich aber wie die Zeile einer Lösung.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Line %1 of the series file has %2 fields, not two: write &quot;photograph,concentration&quot; with a point in the concentration (0.25), and a file name holding a comma between double quotes.</source>
        <translation>Zeile %1 der Reihendatei hat %2 Felder statt zwei: Schreiben Sie „photograph,concentration“, mit einem Punkt in der Konzentration (0.25) und einen Dateinamen mit Komma in doppelten Anführungszeichen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Line %1 of the series file gives the concentration %2: write a number of zero or more with a point (0.25), or nothing for an unknown.</source>
        <translation>Zeile %1 der Reihendatei gibt die Konzentration %2 an: Schreiben Sie eine Zahl von null oder mehr mit einem Punkt (0.25) oder nichts für eine unbekannte Probe.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The series file is empty: write the header &quot;photograph,concentration&quot; and one line per solution.</source>
        <translation>Die Reihendatei ist leer: Schreiben Sie die Kopfzeile „photograph,concentration“ und eine Zeile pro Lösung.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The series file lists no solution: add one line &quot;photograph,concentration&quot; per solution under its header.</source>
        <translation>Die Reihendatei führt keine Lösung auf: Fügen Sie unter der Kopfzeile für jede Lösung eine Zeile „photograph,concentration“ hinzu.</translation>
    </message>
</context>
<context>
    <name>SeriesWindow</name>
    <message>
        <location filename="../windows/series_window_results.cpp" line="+27"/>
        <source>PNG pictures (*.png);;SVG drawings (*.svg);;PDF documents (*.pdf)</source>
        <extracomment>File dialog filter: keep the patterns in brackets</extracomment>
        <translation>PNG-Bilder (*.png);;SVG-Zeichnungen (*.svg);;PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>The most concentrated standard has no absorbance to find its peak in: click the spectra chart at the wavelength to read the series at.</source>
        <translation>Der Standard mit der höchsten Konzentration hat keine Extinktion, in der sein Peak zu finden wäre: Klicken Sie im Spektrendiagramm auf die Wellenlänge, bei der die Reihe ausgewertet werden soll.</translation>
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
        <translation>unbekannt</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Add the solutions&apos; photographs, type the standards&apos; concentrations, and Measure.</source>
        <translation>Fügen Sie die Fotos der Lösungen hinzu, tippen Sie die Konzentrationen der Standards ein und klicken Sie auf „Messen“.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Slope %1, intercept %2, R² %3, at %4 nm over %5 standards.</source>
        <translation>Steigung %1, Achsenabschnitt %2, R² %3, bei %4 nm über %5 Standards.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0 (through the origin)</source>
        <translation>0 (durch den Ursprung)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>  Two standards leave no degree of freedom: no uncertainties.</source>
        <extracomment>Follows the fit&apos;s summary; keep the two spaces in front</extracomment>
        <translation>  Zwei Standards lassen keinen Freiheitsgrad: keine Unsicherheiten.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Measure the series first: the table holds its absorbances.</source>
        <translation>Messen Sie zuerst die Reihe: Die Tabelle enthält ihre Extinktionen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CSV files (*.csv *.CSV);;All files (*)</source>
        <translation>CSV-Dateien (*.csv *.CSV);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot write the series table to &quot;%1&quot;: %2; the file there, if any, is unchanged.</source>
        <translation>Die Tabelle der Reihe kann nicht in „%1“ geschrieben werden: %2; eine dort vorhandene Datei bleibt unverändert.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Measure the series first: the chart is empty.</source>
        <translation>Messen Sie zuerst die Reihe: Das Diagramm ist leer.</translation>
    </message>
    <message>
        <location filename="../windows/series_window.cpp" line="+45"/>
        <source>Pictures|*.bmp;*.BMP;*.jpg;*.JPG;*.jpeg;*.JPEG;*.png;*.PNG</source>
        <extracomment>File type filter: translate &quot;Pictures&quot; only; keep the patterns from the | on</extracomment>
        <translation>Bilder|*.bmp;*.BMP;*.jpg;*.JPG;*.jpeg;*.JPEG;*.png;*.PNG</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Concentration Series</source>
        <translation>Konzentrationsreihe</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>&amp;Measure</source>
        <translation>&amp;Messen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save &amp;Table…</source>
        <translation>&amp;Tabelle speichern…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;Spectra Chart…</source>
        <translation>&amp;Spektrendiagramm speichern…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;Calibration Chart…</source>
        <translation>&amp;Kalibrierdiagramm speichern…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Solutions</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Photographs</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+135"/>
        <source>Concentration</source>
        <translation>Konzentration</translation>
    </message>
    <message>
        <location line="-135"/>
        <source>In fit</source>
        <translation>Für Gerade</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+127"/>
        <location line="+8"/>
        <source>Absorbance</source>
        <translation>Extinktion</translation>
    </message>
    <message>
        <location line="-135"/>
        <source>Estimated concentration</source>
        <translation>Ermittelte Konzentration</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Add Photographs…</source>
        <translation>Fotos &amp;hinzufügen…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One row for each photograph chosen</source>
        <translation>Eine Zeile für jedes gewählte Foto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Photographs to This &amp;Row…</source>
        <translation>Fotos zu dieser &amp;Zeile hinzufügen…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>More shots of the selected solution, averaged with its others</source>
        <translation>Weitere Aufnahmen der gewählten Lösung, mit den übrigen gemittelt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remo&amp;ve</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Find each photograph&apos;s own band</source>
        <translation>Für jedes Foto den eigenen Streifen suchen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Off: every photograph is read along the sample pane&apos;s band</source>
        <translation>Aus: Jedes Foto wird entlang des Streifens im Bereich „Probe“ ausgewertet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sum linear light (undo the sRGB curve)</source>
        <translation>Lineares Licht summieren (sRGB-Kurve aufheben)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line through the origin</source>
        <translation>Gerade durch den Ursprung</translation>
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
        <translation>Gemittelt über plus/minus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Analysis wavelength</source>
        <translation>Messwellenlänge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the most concentrated standard&apos;s peak</source>
        <translation>Peak des Standards mit der höchsten Konzentration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empty: the peak of the most concentrated standard.  A click on the spectra chart sets it.</source>
        <translation>Leer: der Peak des Standards mit der höchsten Konzentration. Ein Klick in das Spektrendiagramm legt sie fest.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Average over ±</source>
        <translation>Mitteln über ±</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+61"/>
        <source>Wavelength (nm)</source>
        <translation>Wellenlänge (nm)</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>“%1” is not a wavelength the series can be read at: type one from %2 to %3 nm, or leave the field empty for the most concentrated standard&apos;s peak.</source>
        <translation>„%1“ ist keine Wellenlänge, bei der die Reihe ausgewertet werden kann: Geben Sie eine von %2 bis %3 nm ein oder lassen Sie das Feld leer für den Peak des Standards mit der höchsten Konzentration.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Absorbance spectra</source>
        <translation>Extinktionsspektren</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Calibration line</source>
        <translation>Kalibriergerade</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fitted line</source>
        <extracomment>A legend entry of the calibration chart</extracomment>
        <translation>Ausgleichsgerade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standards</source>
        <translation>Standards</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left out</source>
        <translation>Nicht berücksichtigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknowns</source>
        <translation>Unbekannte Proben</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The batch tool&apos;s lines</source>
        <translation>Zeilen für das Batch-Programm</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Empty for an unknown</source>
        <translation>Leer für eine unbekannte Probe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>not measured</source>
        <translation>nicht gemessen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 ± %2</source>
        <translation>%1 ± %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>measured</source>
        <translation>gemessen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>“%1” is not a concentration: type a number of zero or more, such as %2, or leave it empty for an unknown.</source>
        <translation>„%1“ ist keine Konzentration: Geben Sie eine Zahl von null oder mehr ein, etwa %2, oder lassen Sie das Feld für eine unbekannte Probe leer.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Select the row of the solution the photographs show first.</source>
        <translation>Wählen Sie zuerst die Zeile der Lösung aus, die die Fotos zeigen.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Select the row to remove first.</source>
        <translation>Wählen Sie zuerst die Zeile aus, die entfernt werden soll.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Measure again: the photographs are read differently now.</source>
        <translation>Messen Sie erneut: Die Fotos werden jetzt anders ausgewertet.</translation>
    </message>
    <message>
        <location filename="../windows/series_window_run.cpp" line="-175"/>
        <source>the band&apos;s ends, %1,%2 and %3,%4, do not both lie in it (%5 × %6 pixels)</source>
        <translation>die Enden des Streifens, %1,%2 und %3,%4, liegen nicht beide darin (%5 × %6 Pixel)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its band&apos;s two ends are one point</source>
        <extracomment>Why a photograph was not read, after its name: &quot;• shot1.jpg: %1&quot;</extracomment>
        <translation>die beiden Enden seines Streifens sind ein und derselbe Punkt</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>no bright strip stands out of it to find its band</source>
        <translation>darin hebt sich kein heller Lichtstreifen ab, an dem sein Streifen zu finden wäre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the band found does not fit in it at width %1</source>
        <translation>der gefundene Streifen passt bei der Breite %1 nicht hinein</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the lamp calibration cannot give its band wavelengths</source>
        <translation>die Lampenkalibrierung kann seinem Streifen keine Wellenlängen geben</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>series photograph %1</source>
        <extracomment>Names a band in &quot;smaller than the %3&apos;s band reaches&quot;; %1 is the photograph&apos;s file in quotes</extracomment>
        <translation>Reihenfoto %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the band, %1 pixels wide, reaches past its edge</source>
        <translation>der Streifen, %1 Pixel breit, reicht über seinen Rand hinaus</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is too large for the memory there is</source>
        <translation>es ist zu groß für den vorhandenen Speicher</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Add the solutions&apos; photographs with Add Photographs… first: one row for each solution, a concentration for each standard.</source>
        <translation>Fügen Sie zuerst mit „Fotos hinzufügen…“ die Fotos der Lösungen hinzu: eine Zeile für jede Lösung, eine Konzentration für jeden Standard.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The row “%1” has no photograph: add its photographs to it or remove it.</source>
        <translation>Die Zeile „%1“ hat kein Foto: Fügen Sie ihr Fotos hinzu oder entfernen Sie sie.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1  Type the standards&apos; concentrations in the table.</source>
        <extracomment>%1 says why the standards give no line</extracomment>
        <translation>%1 Tippen Sie die Konzentrationen der Standards in die Tabelle ein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load the reference photograph (the solvent alone) into the main window&apos;s reference pane and mark its band, then Measure.</source>
        <translation>Laden Sie das Referenzfoto (nur das Lösungsmittel) in den Bereich „Referenz“ des Hauptfensters, markieren Sie seinen Streifen und klicken Sie dann auf „Messen“.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mark both ends of the reference band in the main window, then Measure.</source>
        <translation>Markieren Sie im Hauptfenster beide Enden des Referenzstreifens und klicken Sie dann auf „Messen“.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mark both ends of the sample band in the main window (every photograph of the series is read along it), or tick “Find each photograph&apos;s own band”, then Measure.</source>
        <translation>Markieren Sie im Hauptfenster beide Enden des Probenstreifens (jedes Foto der Reihe wird entlang dieses Streifens ausgewertet) oder setzen Sie das Häkchen bei „Für jedes Foto den eigenen Streifen suchen“; klicken Sie dann auf „Messen“.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The band, %1 pixels wide, does not fit the reference photograph at its ends: make the width smaller or mark the band further from the edges.</source>
        <translation>Der Streifen, %1 Pixel breit, passt an seinen Enden nicht in das Referenzfoto: Verringern Sie die Breite oder markieren Sie den Streifen weiter entfernt vom Rand.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>In the reference photograph %1: mark its band again.</source>
        <translation>Referenzfoto: %1. Markieren Sie seinen Streifen erneut.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Reading the photographs…</source>
        <translation>Die Fotos werden ausgewertet…</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1  (Measuring was cancelled: the rows are as they were.)</source>
        <extracomment>%1 is the summary shown before</extracomment>
        <translation>%1 (Die Messung wurde abgebrochen: Die Zeilen sind unverändert.)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>• %1: %2</source>
        <translation>• %1: %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>• %1: its photographs have bands of different lengths; photograph one solution through one set-up</source>
        <translation>• %1: Die Fotos haben unterschiedlich lange Streifen; fotografieren Sie eine Lösung mit demselben Aufbau</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>These photographs could not be read, so their rows are not measured and are left out; every other row is measured:
%1</source>
        <translation>Diese Fotos konnten nicht ausgewertet werden, daher sind ihre Zeilen nicht gemessen und werden nicht berücksichtigt; alle anderen Zeilen sind gemessen:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The photographs were read, with the notes below.</source>
        <translation>Die Fotos wurden ausgewertet, mit den folgenden Hinweisen.</translation>
    </message>
</context>
<context>
    <name>SessionFile</name>
    <message>
        <location filename="../windows/session_file.cpp" line="+49"/>
        <source>Cannot save the session: the name of &quot;%1&quot; is not UTF-8, which a session file cannot hold.  Rename the file, load it again and save.</source>
        <translation>Die Sitzung kann nicht gespeichert werden: Der Name von „%1“ ist kein UTF-8, und das kann eine Sitzungsdatei nicht aufnehmen. Benennen Sie die Datei um, laden Sie sie erneut und speichern Sie.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Its &quot;%1&quot; is missing, so the file is damaged: save the session again.</source>
        <translation>Der Eintrag „%1“ fehlt, die Datei ist also beschädigt: Speichern Sie die Sitzung erneut.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+140"/>
        <source>Its &quot;%1&quot; should be an object, so the file is damaged: save the session again.</source>
        <translation>Der Eintrag „%1“ sollte ein Objekt sein, die Datei ist also beschädigt: Speichern Sie die Sitzung erneut.</translation>
    </message>
    <message>
        <location line="-127"/>
        <source>Its &quot;%1&quot; should be true or false, so the file is damaged: save the session again.</source>
        <translation>Der Eintrag „%1“ sollte wahr oder falsch (true/false) sein, die Datei ist also beschädigt: Speichern Sie die Sitzung erneut.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Its &quot;%1&quot; should be a number, so the file is damaged: save the session again.</source>
        <translation>Der Eintrag „%1“ sollte eine Zahl sein, die Datei ist also beschädigt: Speichern Sie die Sitzung erneut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Its &quot;%1&quot; is too large, so the file is damaged: save the session again.</source>
        <translation>Der Eintrag „%1“ ist zu groß, die Datei ist also beschädigt: Speichern Sie die Sitzung erneut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its &quot;%1&quot; is %2, below %3, so the file is damaged: save the session again.</source>
        <translation>Der Eintrag „%1“ ist %2, kleiner als %3, die Datei ist also beschädigt: Speichern Sie die Sitzung erneut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its &quot;%1&quot; is %2, outside %3 to %4, so the file is damaged: save the session again.</source>
        <translation>Der Eintrag „%1“ ist %2, außerhalb von %3 bis %4, die Datei ist also beschädigt: Speichern Sie die Sitzung erneut.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Its &quot;%1&quot; is %2, not a whole number, so the file is damaged: save the session again.</source>
        <translation>Der Eintrag „%1“ ist %2, keine ganze Zahl, die Datei ist also beschädigt: Speichern Sie die Sitzung erneut.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Its &quot;%1&quot; is &quot;%2&quot;, not one of %3, so the file is damaged: save the session again.</source>
        <translation>Der Eintrag „%1“ ist „%2“, keiner von %3, die Datei ist also beschädigt: Speichern Sie die Sitzung erneut.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Its &quot;%1&quot; should be a list, so the file is damaged: save the session again.</source>
        <translation>Der Eintrag „%1“ sollte eine Liste sein, die Datei ist also beschädigt: Speichern Sie die Sitzung erneut.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+67"/>
        <source>Its &quot;%1&quot; should be text, so the file is damaged: save the session again.</source>
        <translation>Der Eintrag „%1“ sollte Text sein, die Datei ist also beschädigt: Speichern Sie die Sitzung erneut.</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Its &quot;%1&quot; is empty, so the file is damaged: save the session again.</source>
        <translation>Der Eintrag „%1“ ist leer, die Datei ist also beschädigt: Speichern Sie die Sitzung erneut.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Its lamp calibration cannot be used (%1): calibrate again and save the session again.</source>
        <extracomment>%1 says why the calibration cannot be used</extracomment>
        <translation>Die Lampenkalibrierung darin ist nicht brauchbar (%1): Kalibrieren Sie erneut und speichern Sie die Sitzung erneut.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>It is not a session file of this program.  Open a file saved with File ▸ Save Session.</source>
        <translation>Die Datei ist keine Sitzungsdatei dieses Programms. Öffnen Sie eine Datei, die mit Datei ▸ Sitzung speichern gespeichert wurde.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>It is not a session file: it does not read as JSON (%1 at byte %2).  Open a file saved with File ▸ Save Session.</source>
        <extracomment>%1 is the JSON reader&apos;s own message (in English), %2 a byte count</extracomment>
        <translation>Die Datei ist keine Sitzungsdatei: Sie lässt sich nicht als JSON lesen (%1 bei Byte %2). Öffnen Sie eine Datei, die mit Datei ▸ Sitzung speichern gespeichert wurde.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>It was saved by a newer version of the program (session version %1; this one reads up to %2): open it there, or update this program.</source>
        <translation>Die Datei wurde mit einer neueren Version des Programms gespeichert (Sitzungsversion %1; diese Version liest bis %2): Öffnen Sie sie dort oder aktualisieren Sie dieses Programm.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Its &quot;%1&quot; should be one character, so the file is damaged: save the session again.</source>
        <translation>Der Eintrag „%1“ sollte ein einzelnes Zeichen sein, die Datei ist also beschädigt: Speichern Sie die Sitzung erneut.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Its &quot;%1&quot; turns every picture type off, so the file is damaged: save the session again.</source>
        <translation>Der Eintrag „%1“ schaltet alle Bildtypen aus, die Datei ist also beschädigt: Speichern Sie die Sitzung erneut.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cannot write the session to &quot;%1&quot;: %2; the file there, if any, is unchanged.</source>
        <translation>Die Sitzung kann nicht in „%1“ geschrieben werden: %2; eine dort vorhandene Datei bleibt unverändert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot open &quot;%1&quot;.  %2</source>
        <extracomment>%1 is the file&apos;s name; %2 says why it cannot be opened, a sentence or two</extracomment>
        <translation>„%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>It cannot be read: %1.</source>
        <translation>Die Datei kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is not a regular file but a pipe, a device or a folder: open a file saved with File ▸ Save Session.</source>
        <translation>Sie ist keine gewöhnliche Datei, sondern eine Pipe, ein Gerät oder ein Ordner: Öffnen Sie eine Datei, die mit Datei ▸ Sitzung speichern gespeichert wurde.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It is larger than a session file can be (1 MiB), so it is not one.  Open a file saved with File ▸ Save Session.</source>
        <translation>Die Datei ist größer, als eine Sitzungsdatei sein kann (1 MiB), ist also keine. Öffnen Sie eine Datei, die mit Datei ▸ Sitzung speichern gespeichert wurde.</translation>
    </message>
    <message>
        <location filename="../windows/session_file.h" line="+28"/>
        <source>Vantrel Session (*.vantrel-session)</source>
        <extracomment>File dialog filter: keep the pattern in brackets</extracomment>
        <translation>Vantrel-Sitzung (*.vantrel-session)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../windows/main_window.cpp" line="+37"/>
        <source>JPG files (*.jpg)|*.JPG;*.jpg</source>
        <extracomment>File type filter: translate &quot;JPG files&quot; only; keep the patterns from the | on</extracomment>
        <translation>JPG-Dateien (*.jpg)|*.JPG;*.jpg</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load Sample (&amp;Left)</source>
        <translation>Probe laden (&amp;links)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Reference (&amp;Right)</source>
        <translation>Referenz laden (&amp;rechts)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the Ex&amp;ample Photographs</source>
        <translation>Beispielfotos ö&amp;ffnen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save Sessio&amp;n…</source>
        <translation>Sitzung &amp;speichern…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Open Session…</source>
        <translation>Sitzung &amp;öffnen…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find the Band in the &amp;Sample</source>
        <translation>Streifen in der &amp;Probe suchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find the Band in the R&amp;eference</source>
        <translation>Streifen in der Referen&amp;z suchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Calibrate from Lamp Photograph…</source>
        <translation>Mit Lampenfoto &amp;kalibrieren…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Dark Photograph…</source>
        <translation>D&amp;unkelbild…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&amp;oncentration Series…</source>
        <translation>K&amp;onzentrationsreihe…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Setup</source>
        <translation>Druckeinrichtung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CS&amp;V File Export</source>
        <translation>CS&amp;V-Datei exportieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo Mark</source>
        <translation>Markierung &amp;rückgängig machen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Remove the Lamp Calibration</source>
        <translation>&amp;Lampenkalibrierung entfernen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove the Dar&amp;k Photograph</source>
        <translation>&amp;Dunkelbild entfernen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use the Reference&apos;s Band for the &amp;Sample</source>
        <translation>Streifen der Referenz für die &amp;Probe übernehmen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use the Sample&apos;s Band for the &amp;Reference</source>
        <translation>Streifen der Probe für die R&amp;eferenz übernehmen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sum &amp;Linear Light (Undo the sRGB Curve)</source>
        <extracomment>Menu item, a check mark beside it: add up the light itself, not the camera&apos;s gamma-encoded values</extracomment>
        <translation>Lineares Licht &amp;summieren (sRGB-Kurve aufheben)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Camera JPEGs are gamma-encoded: undone, the sums follow the light and absorbances follow Beer-Lambert.  Takes effect at the next plot.</source>
        <translation>Kamera-JPEGs sind gammakodiert: Wird das aufgehoben, folgen die Summen dem Licht und die Extinktionen dem Lambert-Beer-Gesetz. Wirkt ab dem nächsten Diagramm.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Actual Size (100 %)</source>
        <translation>&amp;Originalgröße (100 %)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Fit to Pane</source>
        <translation>&amp;An Bereich anpassen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Sample pane</source>
        <translation>Bereich Probe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference pane</source>
        <translation>Bereich Referenz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sample photograph</source>
        <translation>Probenfoto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference photograph</source>
        <translation>Referenzfoto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sample drive</source>
        <translation>Laufwerk der Probe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample folders</source>
        <translation>Ordner der Probe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample photographs</source>
        <translation>Fotos der Probe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference drive</source>
        <translation>Laufwerk der Referenz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference folders</source>
        <translation>Ordner der Referenz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference photographs</source>
        <translation>Fotos der Referenz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plot font size</source>
        <translation>Schriftgröße des Diagramms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plot font size (points)</source>
        <translation>Schriftgröße des Diagramms (Punkt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increase spectrum width</source>
        <translation>Spektrumbreite vergrößern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrease spectrum width</source>
        <translation>Spektrumbreite verkleinern</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sample blue end wavelength (nm)</source>
        <extracomment>Screen reader names of the band&apos;s fields</extracomment>
        <translation>Probe: Wellenlänge am blauen Ende (nm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sample blue end x (pixels)</source>
        <translation>Probe: blaues Ende, x (Pixel)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample blue end y (pixels)</source>
        <translation>Probe: blaues Ende, y (Pixel)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sample red end wavelength (nm)</source>
        <translation>Probe: Wellenlänge am roten Ende (nm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample red end x (pixels)</source>
        <translation>Probe: rotes Ende, x (Pixel)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sample red end y (pixels)</source>
        <translation>Probe: rotes Ende, y (Pixel)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spectrum width (pixels)</source>
        <translation>Spektrumbreite (Pixel)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reference blue end wavelength (nm)</source>
        <translation>Referenz: Wellenlänge am blauen Ende (nm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference blue end x (pixels)</source>
        <translation>Referenz: blaues Ende, x (Pixel)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reference blue end y (pixels)</source>
        <translation>Referenz: blaues Ende, y (Pixel)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference red end wavelength (nm)</source>
        <translation>Referenz: Wellenlänge am roten Ende (nm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reference red end x (pixels)</source>
        <translation>Referenz: rotes Ende, x (Pixel)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference red end y (pixels)</source>
        <translation>Referenz: rotes Ende, y (Pixel)</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>&lt; S a m p l e &lt;</source>
        <extracomment>Side name written one letter a line down a narrow strip: keep a space between letters, and the &lt; marks</extracomment>
        <translation>&lt; P r o b e &lt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&gt; R e f e r e n c e &gt;</source>
        <extracomment>Side name written one letter a line down a narrow strip: keep a space between letters, and the &gt; marks</extracomment>
        <translation>&gt; R e f e r e n z &gt;</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Plot Trace Selection</source>
        <translation>Darzustellende Kurve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intensity (Sample)</source>
        <translation>Intensität (Probe)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Intensity (Reference)</source>
        <translation>Intensität (Referenz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intensity (Both)</source>
        <translation>Intensität (beide)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transmittance</source>
        <translation>Transmission</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absorbance</source>
        <translation>Extinktion</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Abscissa Selection</source>
        <translation>x-Achse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pixel Number</source>
        <translation>Pixelnummer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wavelength (nm)</source>
        <translation>Wellenlänge (nm)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load Sample and Reference Images</source>
        <extracomment>Guide over the panes; the next step to take</extracomment>
        <translation>Proben- und Referenzbild laden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Make Plot Compute T Compute A</source>
        <extracomment>Button of fixed size, the text wrapped over three lines: Make Plot / Compute T (transmittance) / Compute A (absorbance)</extracomment>
        <translation>Zeichnen T&#xa0;berechnen A&#xa0;berechnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Generate Tab-delimited TXT File for Excel</source>
        <extracomment>Button of fixed size, the text wrapped over lines; Excel is the spreadsheet program</extracomment>
        <translation>TXT-Datei mit Tabulatoren für Excel erzeugen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <extracomment>Button of fixed size, about 75 px wide</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit Chart</source>
        <extracomment>Button of fixed size, about 75 px wide</extracomment>
        <translation>Diagramm…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The legend covers part of the plot: move or hide it with %1.</source>
        <extracomment>%1 is the Edit Chart button&apos;s text</extracomment>
        <translation>Die Legende verdeckt einen Teil des Diagramms: Verschieben oder verbergen Sie sie mit „%1“.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Input Image Formats</source>
        <translation>Bildformate</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Plot Font Size</source>
        <translation>Schriftgröße Diagramm</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sample Spectrum Parameters</source>
        <translation>Parameter des Probenspektrums</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference Spectrum Parameters</source>
        <translation>Parameter des Referenzspektrums</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spectrum Width (Pixels)</source>
        <translation>Spektrumbreite (Pixel)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Blue Wavelength (nm)</source>
        <translation>Wellenlänge blau (nm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red Wavelength (nm)</source>
        <translation>Wellenlänge rot (nm)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>x (pixels)</source>
        <extracomment>Caption under a small field of about 60 px: the horizontal position in the photograph</extracomment>
        <translation>x (Pixel)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>y (pixels)</source>
        <extracomment>Caption under a small field of about 60 px: the vertical position in the photograph</extracomment>
        <translation>y (Pixel)</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Printing numbers not coded.<byte value="xd"/>Click the &quot;Generate Tab-delimited TXT&quot; button to send data to a spreadsheet.<byte value="xd"/>To print the plot, use the print function in the chart editor.</source>
        <translation>Das Drucken von Zahlen ist nicht programmiert.</translation>
    </message>
    <message>
        <location filename="../windows/main_window_fields.cpp" line="+152"/>
        <source>The lamp gives the sample band&apos;s ends %1 and %2 nm: mark the band from its blue end to its red end, between 200 and 999.9 nm, and apply again.</source>
        <translation>Die Lampe gibt den Enden des Probenstreifens %1 und %2 nm: Markieren Sie den Streifen von seinem blauen zu seinem roten Ende, zwischen 200 und 999,9 nm, und wenden Sie die Kalibrierung erneut an.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The lamp gives the reference band&apos;s ends %1 and %2 nm: mark the band from its blue end to its red end, between 200 and 999.9 nm, and apply again.</source>
        <translation>Die Lampe gibt den Enden des Referenzstreifens %1 und %2 nm: Markieren Sie den Streifen von seinem blauen zu seinem roten Ende, zwischen 200 und 999,9 nm, und wenden Sie die Kalibrierung erneut an.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The lamp calibration cannot give the sample band its wavelengths: %1.  Mark the band within the lamp&apos;s band, or type its wavelengths.</source>
        <extracomment>%1 says what is wrong along the lamp&apos;s band</extracomment>
        <translation>Die Lampenkalibrierung kann dem Probenstreifen keine Wellenlängen geben: Entlang des Lampenstreifens %1. Markieren Sie den Streifen innerhalb des Lampenstreifens oder tippen Sie seine Wellenlängen ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The lamp calibration cannot give the reference band its wavelengths: %1.  Mark the band within the lamp&apos;s band, or type its wavelengths.</source>
        <translation>Die Lampenkalibrierung kann dem Referenzstreifen keine Wellenlängen geben: Entlang des Lampenstreifens %1. Markieren Sie den Streifen innerhalb des Lampenstreifens oder tippen Sie seine Wellenlängen ein.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Lamp calibration in force (from %1): %2 fit, RMS residual %3 nm.  The bands&apos; wavelengths follow it until one is typed (Edit ▸ Remove the Lamp Calibration ends it).</source>
        <extracomment>Status line; %1 is the calibration file&apos;s name, %2 the fit&apos;s shape (curved or straight), %3 its RMS residual</extracomment>
        <translation>Lampenkalibrierung aktiv (aus %1): %2, RMS-Abweichung %3 nm. Die Wellenlängen der Streifen folgen ihr, bis eine eingetippt wird (Bearbeiten ▸ Lampenkalibrierung entfernen beendet sie).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lamp calibration in force: %1 fit, RMS residual %2 nm.  The bands&apos; wavelengths follow it until one is typed (Edit ▸ Remove the Lamp Calibration ends it).</source>
        <extracomment>Status line; %1 is the fit&apos;s shape (curved or straight), %2 its RMS residual</extracomment>
        <translation>Lampenkalibrierung aktiv: %1, RMS-Abweichung %2 nm. Die Wellenlängen der Streifen folgen ihr, bis eine eingetippt wird (Bearbeiten ▸ Lampenkalibrierung entfernen beendet sie).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>curved</source>
        <extracomment>The shape of the wavelength fit, in &quot;Lamp calibration in force: %1 fit&quot;</extracomment>
        <translation>quadratische Ausgleichskurve</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>straight</source>
        <translation>Ausgleichsgerade</translation>
    </message>
    <message>
        <location filename="../windows/main_window_images.cpp" line="+45"/>
        <source>BMP files (*.BMP)|*.BMP;*.bmp</source>
        <extracomment>File type filters: translate &quot;... files&quot; only; keep the patterns from the | on</extracomment>
        <translation>BMP-Dateien (*.BMP)|*.BMP;*.bmp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPG files (*.JPG)|*.JPG;*.jpg</source>
        <translation>JPG-Dateien (*.JPG)|*.JPG;*.jpg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG files (*.PNG)|*.PNG;*.png</source>
        <translation>PNG-Dateien (*.PNG)|*.PNG;*.png</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Click the band&apos;s blue and red ends.</source>
        <translation>Klicken Sie auf das blaue und das rote Ende des Streifens.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No photograph loaded.</source>
        <translation>Kein Foto geladen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2 by %3 pixels. %4</source>
        <translation>%1, %2 x %3 Pixel. %4</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Dark photograph: %1 subtracted</source>
        <translation>Dunkelbild: %1 abgezogen</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Load Reference Image</source>
        <translation>Referenzbild laden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Load Sample Image</source>
        <translation>Probenbild laden</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The example photographs are not installed with this copy of the program (they belong in share/vantrel/examples beside its bin folder).</source>
        <translation>Die Beispielfotos sind mit dieser Kopie des Programms nicht installiert (sie gehören nach share/vantrel/examples neben dessen bin-Ordner).</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>At least one file type must be enabled. Defaulting to JPG.</source>
        <translation>Mindestens ein Dateityp muss aktiviert sein. JPG wird verwendet.</translation>
    </message>
    <message>
        <location filename="../windows/main_window_marking.cpp" line="+68"/>
        <source>Not showing spectrum location in image.  Current drawing parameters exceed image size.  Please retry setting spectrum location.</source>
        <translation>Die Lage des Spektrums wird im Bild nicht angezeigt. Die aktuellen Zeichenparameter überschreiten die Bildgröße. Bitte legen Sie die Lage des Spektrums erneut fest.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Sender was not an image.</source>
        <translation>Absender war kein Bild.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>sample</source>
        <extracomment>The pane&apos;s name, put into sentences such as &quot;Load a photograph into the %1 pane first.&quot;</extracomment>
        <translation>Probe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <location line="+67"/>
        <location line="+58"/>
        <source>Load a photograph into the %1 pane first.</source>
        <translation>Laden Sie zuerst ein Foto in den Bereich „%1“.</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Mark both ends of the %1 band first.</source>
        <translation>Markieren Sie zuerst beide Enden des Streifens im Bereich „%1“.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The %1 band&apos;s ends, %2,%3 and %4,%5, do not both lie in the %6 photograph (%7 × %8 pixels): mark the %6 band by hand.</source>
        <translation>Die Enden des Streifens im Bereich „%1“, %2,%3 und %4,%5, liegen nicht beide im Foto des Bereichs „%6“ (%7 × %8 Pixel): Markieren Sie den Streifen im Bereich „%6“ von Hand.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>No bright strip stands out of the %1 photograph: mark the band&apos;s ends by hand.</source>
        <translation>Im Foto des Bereichs „%1“ hebt sich kein heller Lichtstreifen ab: Markieren Sie die Enden des Streifens von Hand.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use This Band</source>
        <extracomment>Button in a question box</extracomment>
        <translation>Diesen Streifen verwenden</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Use the band shown in the %1 pane: blue end at %2,%3, red end at %4,%5, %6 pixels wide?</source>
        <translation>Den im Bereich „%1“ gezeigten Streifen verwenden: blaues Ende bei %2,%3, rotes Ende bei %4,%5, %6 Pixel breit?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>  Its ends take their wavelengths from the lamp calibration in force.</source>
        <extracomment>Follows the question &quot;Use the band shown...?&quot;; keep the two spaces in front</extracomment>
        <translation>  Seine Enden erhalten ihre Wellenlängen aus der aktiven Lampenkalibrierung.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  Its ends keep the wavelengths in the fields, %1 and %2 nm, until you type the true ones or calibrate from a lamp photograph (File ▸ Calibrate from Lamp Photograph…).</source>
        <extracomment>Follows the question &quot;Use the band shown...?&quot;; keep the two spaces in front</extracomment>
        <translation>  Seine Enden behalten die Wellenlängen in den Feldern, %1 und %2 nm, bis Sie die richtigen eintippen oder mit einem Lampenfoto kalibrieren (Datei ▸ Mit Lampenfoto kalibrieren…).</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>  The %1 pane&apos;s band runs from %2,%3 to %4,%5.</source>
        <extracomment>Follows the question &quot;Use the band shown...?&quot;; keep the two spaces in front</extracomment>
        <translation>  Der Streifen im Bereich „%1“ verläuft von %2,%3 bis %4,%5.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use the Reference&apos;s Band for the Sample</source>
        <translation>Streifen der Referenz für die Probe übernehmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the Sample&apos;s Band for the Reference</source>
        <translation>Streifen der Probe für die Referenz übernehmen</translation>
    </message>
    <message>
        <location filename="../windows/main_window_plot.cpp" line="+89"/>
        <source>Text files (*.txt *.TXT);;All files (*)</source>
        <extracomment>File dialog filter: translate the names, keep the patterns in brackets</extracomment>
        <translation>Textdateien (*.txt *.TXT);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Appending new data to pre-existing file.</source>
        <translation>Neue Daten werden an die vorhandene Datei angefügt.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>TXT tab-delimited output data reflect most recent plot.</source>
        <translation>Die tabulatorgetrennten TXT-Daten geben das letzte Diagramm wieder.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Make a plot first: the CSV file holds the spectra of the last plot.</source>
        <translation>Erstellen Sie zuerst ein Diagramm: Die CSV-Datei enthält die Spektren des letzten Diagramms.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CSV files (*.csv *.CSV);;All files (*)</source>
        <extracomment>File dialog filter: keep the patterns in brackets</extracomment>
        <translation>CSV-Dateien (*.csv *.CSV);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cannot write the CSV file to &quot;%1&quot;: %2; the file there, if any, is unchanged.</source>
        <translation>Die CSV-Datei kann nicht in „%1“ geschrieben werden: %2; eine dort vorhandene Datei bleibt unverändert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV file written: %1</source>
        <translation>CSV-Datei geschrieben: %1</translation>
    </message>
    <message>
        <location filename="../windows/main_window_session.cpp" line="+57"/>
        <source>Cannot save the session.  The field &quot;%1&quot; holds &quot;%2&quot;, not %3: correct it and save again.</source>
        <extracomment>%1 is a field&apos;s name, %2 its text, %3 what it should hold (&quot;a whole number from 0 to 10000&quot;)</extracomment>
        <translation>Die Sitzung kann nicht gespeichert werden. Das Feld „%1“ enthält „%2“, nicht %3: Korrigieren Sie es und speichern Sie erneut.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>a wavelength from %1 to %2 nm</source>
        <extracomment>What a field should hold, put into &quot;The field ... holds ..., not %3&quot;</extracomment>
        <translation>eine Wellenlänge von %1 bis %2 nm</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>a wavelength at least %1 nm below the red end&apos;s</source>
        <translation>eine Wellenlänge mindestens %1 nm unter der des roten Endes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a whole number from 0 to %1</source>
        <translation>eine ganze Zahl von 0 bis %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>a whole number from %1 to %2</source>
        <translation>eine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot open &quot;%4&quot;.  The field &quot;%1&quot; holds &quot;%2&quot;, not %3: the file is damaged; save the session again.</source>
        <extracomment>%4 is the session file&apos;s name; %1 a field&apos;s name, %2 its text, %3 what it should hold</extracomment>
        <translation>„%4“ kann nicht geöffnet werden. Das Feld „%1“ enthält „%2“, nicht %3: Die Datei ist beschädigt; speichern Sie die Sitzung erneut.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: &quot;%2&quot; is not there.</source>
        <translation>%1: „%2“ ist nicht vorhanden.</translation>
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
        <translation>Probe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dark photograph</source>
        <translation>Dunkelbild</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Series &quot;%1&quot;</source>
        <translation>Reihe „%1“</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The session is open without these photographs.  Put them back beside the session file, or load others in their place:
%1</source>
        <extracomment>%1 is the list of photographs, one a line</extracomment>
        <translation>Die Sitzung ist ohne diese Fotos geöffnet. Legen Sie sie wieder neben die Sitzungsdatei oder laden Sie andere an ihrer Stelle:
%1</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <location filename="../windows/about_window.cpp" line="+33"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About This Program</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Written by the Vantrel Spectrometer team</source>
        <extracomment>A line of the About window, in a place about 255 px wide</extracomment>
        <translation>Geschrieben vom Team von Vantrel Spectrometer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vantrel Teaching Lab, Physics Department</source>
        <translation>Vantrel-Lehrlabor, Fachbereich Physik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright (c) 2026 the Vantrel authors</source>
        <translation>Copyright (c) 2026 die Vantrel-Autoren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distributed for educational purposes.</source>
        <translation>Für Unterrichtszwecke verbreitet.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <location filename="../windows/point_meaning_dialog.cpp" line="+10"/>
        <source>Clicked Point Is</source>
        <translation>Der angeklickte Punkt ist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Blue End of Spectrum</source>
        <extracomment>Buttons of fixed size (about 90 px wide), the text wrapped over two lines</extracomment>
        <translation>&amp;Blaues Ende</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Red End of Spectrum</source>
        <translation>&amp;Rotes Ende</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neither Cancel</source>
        <extracomment>Button: the click meant neither end; wrapped over two lines as &quot;Neither / Cancel&quot;</extracomment>
        <translation>Keines Abbrechen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Point Click Meaning</source>
        <translation>Bedeutung des Klicks</translation>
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
        <translation>r                      g                     b</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Pointer x (pixels)</source>
        <translation>Zeiger x (Pixel)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pointer y (pixels)</source>
        <translation>Zeiger y (Pixel)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
</context>
</TS>
