<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Calibration</name>
    <message>
        <location filename="../core/calibration_file.cpp" line="+114"/>
        <source>This is not a calibration file: &quot;%1&quot; is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <source>This calibration file names a lamp this program does not know: &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The calibration file&apos;s band has %1 points: a band has a whole number of them, 2 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+54"/>
        <source>This is not a calibration file of this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The calibration file lacks its band or its fit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The calibration file&apos;s fit cannot be used: along the lamp&apos;s band %1.</source>
        <extracomment>%1 says what the fit would do along the band</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../core/line_identification.cpp" line="+163"/>
        <source>The lamp lines lie too close together to fit a curve through them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+901"/>
        <source>%1 and %2</source>
        <extracomment>The end of a list: &quot;a, b and c&quot;; %1 is &quot;a, b&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+66"/>
        <source>%1 nm is not a line of the %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The line pinned at band point %1 lies outside the band (0 to %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Two pinned lines share a peak or a wavelength: pin each line once, on its own peak.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The %1&apos;s lines were found in reverse order: the band&apos;s blue end seems to lie at its red end.  Mark the ends the other way round.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+139"/>
        <source>The peaks are evenly spaced and equally bright, as no lamp&apos;s lines are: the band shows a ripple or a pattern, not a lamp&apos;s spectrum.  Mark the band along the lamp&apos;s spectrum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>These peaks look more like a %1&apos;s lines than a %2&apos;s: choose the %1.</source>
        <extracomment>%1 is the lamp the peaks look like, %2 the lamp chosen</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These peaks look as much like a %1&apos;s lines as a %2&apos;s: choose the %1 if that is the lamp photographed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The lines named put the band&apos;s ends at %1 and %2 nm, beyond the 200.0 to 999.9 nm a band may span.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The lines named cannot be right: along the band %1.</source>
        <extracomment>%1 says what the fit would do along the band</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The lines named (%1) leave %2 strong peaks unexplained, at band points %3: the band shows another lamp&apos;s lines or other light.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The lines named (%1) fit loosely: RMS residual %2 nm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 nm line lies %2 nm off the others&apos; fit, further than its sharp peak allows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only %1 of the lines named (%2) stands out of the band; the others may be noise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only %1 of the lines named (%2) stand out of the band; the others may be noise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Of the lines named (%1) too few are sharp: blurred or blended peaks alone cannot fix the wavelengths.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The lines named (%1) put the strong %2 nm line inside the band where it shows nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The peak at band point %1 could be the %2 nm line or the %3 nm one: the others do not tell which.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The peak named %1 nm has a colour the camera does not give that wavelength.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The peaks can be named in more than one way: as %1 (the band&apos;s ends at %2 and %3 nm), or as %4 (%5 and %6 nm).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Too little of the band is explained by the lines named (%1) to be sure of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>below -1000000000.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>above 1000000000.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its wavelengths would turn back along it, from %1 down to %2 nm</source>
        <extracomment>A clause: &quot;The fit cannot be used: along the band %1.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its points would run from %1 to %2 nm, beyond %3 to %4 nm</source>
        <extracomment>A clause: &quot;The fit cannot be used: along the band %1.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>At least two lamp lines are needed for a calibration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+70"/>
        <source>No lamp lines found in this band: %1 peaks stand out, and fewer than three of them match the %2&apos;s lines.  Mark the band along the lamp&apos;s spectrum, or choose another lamp.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrationWindow</name>
    <message>
        <location filename="../windows/calibration_window.cpp" line="+57"/>
        <source>Pictures|*.bmp;*.BMP;*.jpg;*.JPG;*.jpeg;*.JPEG;*.png;*.PNG</source>
        <extracomment>File type filter: translate &quot;Pictures&quot; only; keep the patterns from the | on</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Click the band&apos;s blue end, then its red end, on the picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+33"/>
        <source>1 peak</source>
        <extracomment>Put into &quot;Found %1 ...&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 peaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 line</source>
        <extracomment>Put into &quot;... and named %1 ...&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>sample</source>
        <extracomment>The pane&apos;s name, put into &quot;Load the lamp photograph into the %1 pane ...&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Cannot read the calibration &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Calibrate from Lamp Photograph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Lamp calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Lamp photograph:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+33"/>
        <source>Lamp photograph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-31"/>
        <source>the sample pane&apos;s, with its band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the reference pane&apos;s, with its band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a lamp photograph opened here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lamp:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Lamp spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+14"/>
        <source>Band point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Lamp lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Residual (nm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Lamp Photograph…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Calibration…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load Calibration…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Load the lamp photograph into the %1 pane and mark its band.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>No lamp photograph is open in this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The lamp band&apos;s ends are not marked yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The band, %1 pixels wide, runs off the photograph.  Mark its ends further inside.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Use the band shown on the lamp photograph: blue end at %1,%2, red end at %3,%4, %5 pixels wide?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+121"/>
        <source>Give at least two peaks a lamp line, in the table or by clicking them in the chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Not sure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Not sure of these lines, a best guess only: %1  Click a peak you know in the chart, choose its line, and the others are named around it.  %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Curved</source>
        <extracomment>The fit&apos;s shape, put into &quot;%1 fit: ...&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Straight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 fit: %2 nm at the blue end, %3 nm at the red end; RMS residual %4 nm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 fit over %2 lines: %3 nm at the blue end, %4 nm at the red end; RMS residual %5 nm.</source>
        <extracomment>%1 is the fit&apos;s shape (Curved, Straight), %2 a number of lines</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Loaded the calibration &quot;%1&quot;: Apply puts it in force.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open the lamp photograph with Open Lamp Photograph…, or choose a pane&apos;s photograph as the lamp photograph.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load the lamp photograph into the %1 pane and mark its band, or open it in this window with Open Lamp Photograph…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The program found no band on this photograph.  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Now click the band&apos;s red end on the picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Found no peaks in this band.  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Found no peaks in this band.  Check that the band marked in the %1 pane runs along the lamp&apos;s spectrum, from its blue end to its red end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Found %1, but the lines named are only a guess.  Click a peak whose line you know in the chart and choose that line in the table: the others are named around it.</source>
        <extracomment>%1 is a number of peaks (&quot;3 peaks&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Found %1 and named %2 of the %3.  If a line is named wrongly, click its peak in the chart and choose its line in the table.</source>
        <extracomment>%1 is a number of peaks (&quot;3 peaks&quot;), %2 of lines (&quot;2 lines&quot;), %3 the lamp (&quot;fluorescent lamp&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Found %1 but could not name the lines of the %2.  Click a peak whose line you know in the chart and choose that line in the table.</source>
        <extracomment>%1 is a number of peaks (&quot;3 peaks&quot;), %2 the lamp (&quot;fluorescent lamp&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Found %1 and named %2, but they give no fit: check the line given to each peak in the table.</source>
        <extracomment>%1 is a number of peaks (&quot;3 peaks&quot;), %2 of lines (&quot;2 lines&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source> (pinned)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+75"/>
        <source>This fit puts the lamp band&apos;s ends at %1 and %2 nm, outside %3 to %4 nm, so it is not applied.  Check the line given to each peak in the table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The lines miss this fit by %1 nm (RMS): a line is probably given to the wrong peak.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The program is not sure of these lines: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1  Apply this calibration all the same?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+10"/>
        <source>Calibrations (*.calibration);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Cannot write the calibration to &quot;%1&quot;: %2; the file there, if any, is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Loaded from &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The file does not name its lamp photograph, so none is shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Its lamp photograph, &quot;%1&quot;, is not shown: it cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartAccessible</name>
    <message>
        <location filename="../chart/chart_accessible.cpp" line="+42"/>
        <source>Value</source>
        <extracomment>What a screen reader calls an untitled axis</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Abscissa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 and %2</source>
        <extracomment>The end of a list heard by a screen reader: &quot;a, b and c&quot;; %1 is &quot;a, b&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Labelled peaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 peaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Label</source>
        <extracomment>A column of the table of peaks a screen reader reads</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+195"/>
        <source>Series %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nothing plotted yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 against %2, %3 points.</source>
        <extracomment>A chart heard by a screen reader: %1 the traces, %2 the abscissa, %3 a number of points</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 against %2, %3 traces of %4 points each.</source>
        <extracomment>A chart heard by a screen reader: %1 the traces, %2 the abscissa</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 %2 points</source>
        <extracomment>A trace and its number of points, one of a list</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 against %2, %3.</source>
        <extracomment>A chart heard by a screen reader: %1 the traces, %2 the abscissa, %3 each trace&apos;s points</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2</source>
        <extracomment>The chart&apos;s title before what is plotted</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bottom axis %1 from %2 to %3; left axis %4 from %5 to %6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Dips labelled at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peaks labelled at %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartAdapter</name>
    <message>
        <location filename="../chart/chart_adapter.cpp" line="+39"/>
        <source>left</source>
        <extracomment>An axis, put into &quot;The %1 axis minimum ...&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+575"/>
        <source>The %1 axis %2 %3 is not a number the axis can show.</source>
        <extracomment>%1 is the axis (left, bottom), %2 minimum, maximum or increment</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+135"/>
        <source>The pen width %1 of a series must be at least 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+77"/>
        <source>A series needs as many x values (%1) as y values (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The font size %1 must be at least 1 point.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+73"/>
        <source>minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 axis minimum %2 cannot be above its maximum %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 axis maximum %2 cannot be below its minimum %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>increment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The %1 axis increment %2 cannot be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+187"/>
        <source>there is not enough memory to draw it at %1 x %2 pixels</source>
        <extracomment>Why a chart file was not written, put into &quot;The chart could not be written to ...: %2.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>it could not be encoded as PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+7"/>
        <source>it could not be drawn as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>the disk took no more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The chart cannot be saved as &quot;%1&quot;: the name must end in .png, .svg or .pdf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The chart cannot be saved at %1 x %2 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The chart could not be written to &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>nothing was drawn</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartEditor</name>
    <message>
        <location filename="../windows/chart_editor.cpp" line="+45"/>
        <source>Red</source>
        <extracomment>Colour names in the series colour list</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maroon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Navy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Olive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fuchsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source> pt</source>
        <extracomment>Unit after a font size, points; keep the space in front</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Chart Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Chart settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+184"/>
        <source>Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-182"/>
        <source>Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>PNG width (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source> px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PNG resolution (dots per inch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source> dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>at</source>
        <extracomment>Between the PNG width and resolution fields: &quot;PNG [800 px] at [96 dpi]&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Chart editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+52"/>
        <source>Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+80"/>
        <source>Title font size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-78"/>
        <source>Show the legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source> %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Legend left (%):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legend top (%):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Legend font size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Label the main peaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Show the title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Automatic scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Minimum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increment (0: automatic):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Label font size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Left axis title</source>
        <extracomment>Screen reader names of the axis pages&apos; fields</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom axis title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left axis title shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom axis title shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left axis automatic scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom axis automatic scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left axis minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom axis minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left axis maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom axis maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left axis increment (0: automatic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom axis increment (0: automatic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left axis label font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom axis label font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left axis title font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom axis title font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Series:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Colour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Pen width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(untitled)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+95"/>
        <source>&quot;%1&quot; is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The chart could not be printed: the printer did not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>PNG picture (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartFilling</name>
    <message>
        <location filename="../chart/chart_filling.cpp" line="+49"/>
        <source>Transmittance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absorbance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+195"/>
        <source>Wavelength (nm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-170"/>
        <source>Sample Red I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sample Green I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sample Blue I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sample Total Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference Red I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference Green I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference Blue I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reference Total Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+43"/>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>sample %1 %2 nm</source>
        <extracomment>Clipped ranges in the chart&apos;s note: %1 a channel (red, green, blue), %2 a list of ranges</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>sample %1 pixels %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reference %1 %2 nm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reference %1 pixels %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Data</source>
        <extracomment>The chart&apos;s title before anything is plotted</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+36"/>
        <source>Pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Something is wrong with the abscissa scaling. Requested min =%1, Requested max = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Clipped (a channel at 255): %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DarkFrame</name>
    <message>
        <location filename="../windows/series_window_run.cpp" line="+227"/>
        <location filename="../core/plot_rules.cpp" line="+96"/>
        <source>reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../core/dark_frame.cpp" line="+35"/>
        <source>the dark photograph is %1 x %2 pixels, smaller than the %3&apos;s band reaches (column %4, row %5); take it through the same set-up, at the photographs&apos; size</source>
        <extracomment>A clause, also said as a sentence of its own; %3 names the band&apos;s photograph (&quot;sample&quot;, &quot;reference&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../core/plot_rules.cpp" line="-1"/>
        <source>sample</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <location filename="../export/tab_export.cpp" line="+85"/>
        <source>Cannot write to %1: %2</source>
        <extracomment>%2 is the system&apos;s reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+194"/>
        <source>Cannot write to %1: it ends in an export cut short that could not be removed (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Cannot write to %1: it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cannot write to %1: %2; the part written could not be taken back (%3), so the file may end in part of this block until the next export removes it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+35"/>
        <source>removed an export cut short at the end of %1 (%2 bytes, left by an export that was stopped) before adding this one</source>
        <extracomment>A clause, also said as a sentence of its own</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Extraction</name>
    <message>
        <location filename="../core/extraction.cpp" line="+408"/>
        <source>Is the box a point?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Unexpected x span. y = %1, x values %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+177"/>
        <source>The band width must be between 1 and %1 pixels, not %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The band&apos;s ends lie too far outside the picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../core/messages.h" line="+44"/>
        <source>Scan line index out of range</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldChecks</name>
    <message>
        <location filename="../windows/field_checks.cpp" line="+18"/>
        <source>Entered value below allowed minimum of %1.  Setting to allowed minimum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Entered value above allowed maximum of %1.  Setting to allowed maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Input must be an integer between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Input must be a real number in the range %1 to %2.  Please re-enter.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldText</name>
    <message>
        <location filename="../widgets/field_text.cpp" line="+188"/>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <location filename="../core/geometry.cpp" line="+200"/>
        <source>This is a pure rectangle, aligned with an axis. Program bug!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Lamps</name>
    <message>
        <location filename="../core/lamp_lines.cpp" line="+79"/>
        <source>fluorescent lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>neon lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hydrogen lamp</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <location filename="../imaging/picture.cpp" line="+57"/>
        <source>Not enough memory to load the picture %1: its %2 x %3 pixels need %4 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot read the picture %1: %2</source>
        <extracomment>%2 says why, often in the system&apos;s words</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+167"/>
        <source>%1 is not a picture file (the name must end in .bmp, .jpg, .jpeg or .png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 does not decode as a %2 picture</source>
        <extracomment>%2 is the picture format: BMP, PNG or JPEG</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 does not decode as a %2 picture: %3</source>
        <extracomment>%2 is the picture format: BMP, PNG or JPEG; %3 the decoder&apos;s own words</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the file ends before the picture does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../imaging/picture.h" line="+15"/>
        <source>When is a graphic file not a graphic file?</source>
        <extracomment>A message box&apos;s heading over why the file was refused</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <location filename="../core/plot_rules.cpp" line="-60"/>
        <source>Scale parameters must allow a finite range of pixels or wavelengths to be displayed.  Please assign spectral range. Possible cause: missing image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Maximum and minimum wavelengths must be different.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <location filename="../windows/prompts.cpp" line="+15"/>
        <source>An unknown error ended the operation.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <location filename="../windows/qt_prompts.cpp" line="+40"/>
        <source>Pictures (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Open Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+155"/>
        <source>Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ratio</name>
    <message>
        <location filename="../core/ratio.cpp" line="+38"/>
        <source>Point %1 is outside the spectrum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The sample spectrum has no points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reference spectrum has no points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sample spectrum holds fewer wavelengths or intensities than its %1 points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The reference spectrum holds fewer wavelengths or intensities than its %1 points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+164"/>
        <source>Spectrum identity not recognized for outpt = referencespectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Spectrum identity not recognized for outpt = samplespectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Spectrum identity not recognized when trying to interpolate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Wavelength decreasing or 0 when trying to interpolate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Sample and reference wavelength ranges do not overlap; cannot compute transmittance or absorbance.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Series</name>
    <message>
        <location filename="../core/concentration_series.cpp" line="+53"/>
        <source>The series needs at least two standards (photographs with a concentration) in the fit; it has %1.  Add standards or tick them back into the fit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Every standard in the fit has the concentration %1: a line needs standards of at least two concentrations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The standards&apos; absorbance does not change with their concentration: choose a wavelength where the substance absorbs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The absorbance at %1 nm cannot be measured (the reference too dark there, or the sample far brighter): choose another wavelength or take the photographs again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No point of the spectrum lies within %1 nm of %2 nm: choose a wavelength inside the band, or average over more nanometres.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../core/series_analysis.cpp" line="+38"/>
        <source>The most concentrated standard has no absorbance to find its peak in: give the wavelength to read the series at.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: %2</source>
        <extracomment>%1 is a solution&apos;s name in quotes, %2 what went wrong with it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../core/spectrum_average.cpp" line="+15"/>
        <source>The bands to combine differ in length: photograph them through one set-up, with the same ends.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeriesFile</name>
    <message>
        <location filename="../core/series_file.cpp" line="+43"/>
        <source>Line %1 of the series file opens a quote it does not close.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Line %1 of the series file names no photograph (or an empty one beside a &quot;;&quot;): write &quot;photograph,concentration&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Line %1 of the series file must be the header &quot;photograph,concentration&quot;; it reads as a solution&apos;s line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Line %1 of the series file has %2 fields, not two: write &quot;photograph,concentration&quot; with a point in the concentration (0.25), and a file name holding a comma between double quotes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Line %1 of the series file gives the concentration %2: write a number of zero or more with a point (0.25), or nothing for an unknown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The series file is empty: write the header &quot;photograph,concentration&quot; and one line per solution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The series file lists no solution: add one line &quot;photograph,concentration&quot; per solution under its header.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeriesWindow</name>
    <message>
        <location filename="../windows/series_window_results.cpp" line="+27"/>
        <source>PNG pictures (*.png);;SVG drawings (*.svg);;PDF documents (*.pdf)</source>
        <extracomment>File dialog filter: keep the patterns in brackets</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+50"/>
        <source>The most concentrated standard has no absorbance to find its peak in: click the spectra chart at the wavelength to read the series at.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+62"/>
        <source>%1 (%2)</source>
        <extracomment>A legend entry: the solution&apos;s name and its concentration</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Add the solutions&apos; photographs, type the standards&apos; concentrations, and Measure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Slope %1, intercept %2, R² %3, at %4 nm over %5 standards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0 (through the origin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>  Two standards leave no degree of freedom: no uncertainties.</source>
        <extracomment>Follows the fit&apos;s summary; keep the two spaces in front</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Measure the series first: the table holds its absorbances.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CSV files (*.csv *.CSV);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot write the series table to &quot;%1&quot;: %2; the file there, if any, is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Measure the series first: the chart is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../windows/series_window.cpp" line="+45"/>
        <source>Pictures|*.bmp;*.BMP;*.jpg;*.JPG;*.jpeg;*.JPEG;*.png;*.PNG</source>
        <extracomment>File type filter: translate &quot;Pictures&quot; only; keep the patterns from the | on</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Concentration Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <source>&amp;Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save &amp;Table…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;Spectra Chart…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;Calibration Chart…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Solutions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Photographs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+135"/>
        <source>Concentration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-135"/>
        <source>In fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+127"/>
        <location line="+8"/>
        <source>Absorbance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-135"/>
        <source>Estimated concentration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Add Photographs…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One row for each photograph chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Photographs to This &amp;Row…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>More shots of the selected solution, averaged with its others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remo&amp;ve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Find each photograph&apos;s own band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Off: every photograph is read along the sample pane&apos;s band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sum linear light (undo the sRGB curve)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line through the origin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source> nm</source>
        <extracomment>Unit after a number; keep the space in front</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Averaged over plus or minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Analysis wavelength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the most concentrated standard&apos;s peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empty: the peak of the most concentrated standard.  A click on the spectra chart sets it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Average over ±</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+61"/>
        <source>Wavelength (nm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-21"/>
        <source>“%1” is not a wavelength the series can be read at: type one from %2 to %3 nm, or leave the field empty for the most concentrated standard&apos;s peak.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Absorbance spectra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Calibration line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fitted line</source>
        <extracomment>A legend entry of the calibration chart</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknowns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The batch tool&apos;s lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Empty for an unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>not measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 ± %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>“%1” is not a concentration: type a number of zero or more, such as %2, or leave it empty for an unknown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Select the row of the solution the photographs show first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Select the row to remove first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Measure again: the photographs are read differently now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../windows/series_window_run.cpp" line="-174"/>
        <source>the band&apos;s ends, %1,%2 and %3,%4, do not both lie in it (%5 × %6 pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its band&apos;s two ends are one point</source>
        <extracomment>Why a photograph was not read, after its name: &quot;• shot1.jpg: %1&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+53"/>
        <source>no bright strip stands out of it to find its band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the band found does not fit in it at width %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the lamp calibration cannot give its band wavelengths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>series photograph %1</source>
        <extracomment>Names a band in &quot;smaller than the %3&apos;s band reaches&quot;; %1 is the photograph&apos;s file in quotes</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the band, %1 pixels wide, reaches past its edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is too large for the memory there is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Add the solutions&apos; photographs with Add Photographs… first: one row for each solution, a concentration for each standard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The row “%1” has no photograph: add its photographs to it or remove it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1  Type the standards&apos; concentrations in the table.</source>
        <extracomment>%1 says why the standards give no line</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load the reference photograph (the solvent alone) into the main window&apos;s reference pane and mark its band, then Measure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mark both ends of the reference band in the main window, then Measure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mark both ends of the sample band in the main window (every photograph of the series is read along it), or tick Ǐind each photograph&apos;s own band”, then Measure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The band, %1 pixels wide, does not fit the reference photograph at its ends: make the width smaller or mark the band further from the edges.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>In the reference photograph %1: mark its band again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Reading the photographs…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1  (Measuring was cancelled: the rows are as they were.)</source>
        <extracomment>%1 is the summary shown before</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>• %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>• %1: its photographs have bands of different lengths; photograph one solution through one set-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>These photographs could not be read, so their rows are not measured and are left out; every other row is measured:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The photographs were read, with the notes below.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionFile</name>
    <message>
        <location filename="../windows/session_file.cpp" line="+52"/>
        <source>Cannot save the session: the name of &quot;%1&quot; is not UTF-8, which a session file cannot hold.  Rename the file, load it again and save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Its &quot;%1&quot; is missing, so the file is damaged: save the session again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+138"/>
        <source>Its &quot;%1&quot; should be an object, so the file is damaged: save the session again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-125"/>
        <source>Its &quot;%1&quot; should be true or false, so the file is damaged: save the session again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Its &quot;%1&quot; should be a number, so the file is damaged: save the session again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Its &quot;%1&quot; is too large, so the file is damaged: save the session again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its &quot;%1&quot; is %2, below %3, so the file is damaged: save the session again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its &quot;%1&quot; is %2, outside %3 to %4, so the file is damaged: save the session again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Its &quot;%1&quot; is %2, not a whole number, so the file is damaged: save the session again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Its &quot;%1&quot; is &quot;%2&quot;, not one of %3, so the file is damaged: save the session again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Its &quot;%1&quot; should be a list, so the file is damaged: save the session again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+67"/>
        <source>Its &quot;%1&quot; should be text, so the file is damaged: save the session again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Its &quot;%1&quot; is empty, so the file is damaged: save the session again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Its lamp calibration cannot be used (%1): calibrate again and save the session again.</source>
        <extracomment>%1 says why the calibration cannot be used</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+44"/>
        <source>It is not a session file of this program.  Open a file saved with File ▸ Save Session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>It is not a session file: it does not read as JSON (%1 at byte %2).  Open a file saved with File ▸ Save Session.</source>
        <extracomment>%1 is the JSON reader&apos;s own message (in English), %2 a byte count</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>It was saved by a newer version of the program (session version %1; this one reads up to %2): open it there, or update this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Its &quot;%1&quot; should be one character, so the file is damaged: save the session again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Its &quot;%1&quot; turn every picture type off, so the file is damaged: save the session again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cannot write the session to &quot;%1&quot;: %2; the file there, if any, is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot open &quot;%1&quot;.  %2</source>
        <extracomment>%1 is the file&apos;s name; %2 says why it cannot be opened, a sentence or two</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It cannot be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>It is larger than a session file can be (1 MiB), so it is not one.  Open a file saved with File ▸ Save Session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../windows/session_file.h" line="+28"/>
        <source>Vantrel Session (*.vantrel-session)</source>
        <extracomment>File dialog filter: keep the pattern in brackets</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../windows/main_window.cpp" line="+37"/>
        <source>JPG files (*.jpg)|*.JPG;*.jpg</source>
        <extracomment>File type filter: translate &quot;JPG files&quot; only; keep the patterns from the | on</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+107"/>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load Sample (&amp;Left)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Reference (&amp;Right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the Ex&amp;ample Photographs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save Sessio&amp;n…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Open Session…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find the Band in the &amp;Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find the Band in the R&amp;eference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Calibrate from Lamp Photograph…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Dark Photograph…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&amp;oncentration Series…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CS&amp;V File Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo Mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Remove the Lamp Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove the Dar&amp;k Photograph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use the Reference&apos;s Band for the &amp;Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use the Sample&apos;s Band for the &amp;Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sum &amp;Linear Light (Undo the sRGB Curve)</source>
        <extracomment>Menu item, a check mark beside it: add up the light itself, not the camera&apos;s gamma-encoded values</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Camera JPEGs are gamma-encoded: undone, the sums follow the light and absorbances follow Beer-Lambert.  Takes effect at the next plot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Actual Size (100 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Fit to Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Sample pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sample photograph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference photograph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sample drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample photographs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference photographs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plot font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plot font size (points)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increase spectrum width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrease spectrum width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sample blue end wavelength (nm)</source>
        <extracomment>Screen reader names of the band&apos;s fields</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sample blue end x (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample blue end y (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sample red end wavelength (nm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample red end x (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sample red end y (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spectrum width (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reference blue end wavelength (nm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference blue end x (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reference blue end y (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference red end wavelength (nm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reference red end x (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference red end y (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+95"/>
        <source>&lt; S a m p l e &lt;</source>
        <extracomment>Side name written one letter a line down a narrow strip: keep a space between letters, and the &lt; marks</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&gt; R e f e r e n c e &gt;</source>
        <extracomment>Side name written one letter a line down a narrow strip: keep a space between letters, and the &gt; marks</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Plot Trace Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intensity (Sample)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Intensity (Reference)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intensity (Both)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transmittance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absorbance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Abscissa Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pixel Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wavelength (nm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load Sample and Reference Images</source>
        <extracomment>Guide over the panes; the next step to take</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Make Plot Compute T Compute A</source>
        <extracomment>Button of fixed size, the text wrapped over three lines: Make Plot / Compute T (transmittance) / Compute A (absorbance)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Generate Tab-delimited TXT File for Excel</source>
        <extracomment>Button of fixed size, the text wrapped over lines; Excel is the spreadsheet program</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <extracomment>Button of fixed size, about 75 px wide</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit Chart</source>
        <extracomment>Button of fixed size, about 75 px wide</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The legend covers part of the plot: move or hide it with %1.</source>
        <extracomment>%1 is the Edit Chart button&apos;s text</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Input Image Formats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Plot Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sample Spectrum Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference Spectrum Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spectrum Width (Pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Blue Wavelength (nm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red Wavelength (nm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>x (pixels)</source>
        <extracomment>Caption under a small field of about 60 px: the horizontal position in the photograph</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>y (pixels)</source>
        <extracomment>Caption under a small field of about 60 px: the vertical position in the photograph</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Printing numbers not coded.<byte value="xd"/>Click the &quot;Generate Tab-delimited TXT&quot; button to send data to a spreadsheet.<byte value="xd"/>To print the plot, use the print function in the chart editor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../windows/main_window_fields.cpp" line="+152"/>
        <source>The lamp gives the sample band&apos;s ends %1 and %2 nm: mark the band from its blue end to its red end, between 200 and 999.9 nm, and apply again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The lamp gives the reference band&apos;s ends %1 and %2 nm: mark the band from its blue end to its red end, between 200 and 999.9 nm, and apply again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The lamp calibration cannot give the sample band its wavelengths: %1.  Mark the band within the lamp&apos;s band, or type its wavelengths.</source>
        <extracomment>%1 says what is wrong along the lamp&apos;s band</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The lamp calibration cannot give the reference band its wavelengths: %1.  Mark the band within the lamp&apos;s band, or type its wavelengths.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Lamp calibration in force (from %1): %2 fit, RMS residual %3 nm.  The bands&apos; wavelengths follow it until one is typed (Edit ▸ Remove the Lamp Calibration ends it).</source>
        <extracomment>Status line; %1 is the calibration file&apos;s name, %2 the fit&apos;s RMS residual</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lamp calibration in force: %1 fit, RMS residual %2 nm.  The bands&apos; wavelengths follow it until one is typed (Edit ▸ Remove the Lamp Calibration ends it).</source>
        <extracomment>Status line; %1 is the fit&apos;s RMS residual</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>curved</source>
        <extracomment>The shape of the wavelength fit, in &quot;Lamp calibration in force: %1 fit&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>straight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../windows/main_window_images.cpp" line="+44"/>
        <source>BMP files (*.BMP)|*.BMP;*.bmp</source>
        <extracomment>File type filters: translate &quot;... files&quot; only; keep the patterns from the | on</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPG files (*.JPG)|*.JPG;*.jpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG files (*.PNG)|*.PNG;*.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Click the band&apos;s blue and red ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No photograph loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2 by %3 pixels. %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Dark photograph: %1 subtracted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Load Reference Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Load Sample Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The example photographs are not installed with this copy of the program (they belong in share/vantrel/examples beside its bin folder).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>At least one file type must be enabled. Defaulting to JPG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../windows/main_window_marking.cpp" line="+67"/>
        <source>Not showing spectrum location in image.  Current drawing parameters exceed image size.  Please retry setting spectrum location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Sender was not an image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+46"/>
        <source>sample</source>
        <extracomment>The pane&apos;s name, put into sentences such as &quot;Load a photograph into the %1 pane first.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+67"/>
        <location line="+58"/>
        <source>Load a photograph into the %1 pane first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Mark both ends of the %1 band first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The %1 band&apos;s ends, %2,%3 and %4,%5, do not both lie in the %6 photograph (%7 × %8 pixels): mark the %6 band by hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+57"/>
        <source>No bright strip stands out of the %1 photograph: mark the band&apos;s ends by hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use This Band</source>
        <extracomment>Button in a question box</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Use the band shown in the %1 pane: blue end at %2,%3, red end at %4,%5, %6 pixels wide?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>  Its ends take their wavelengths from the lamp calibration in force.</source>
        <extracomment>Follows the question &quot;Use the band shown...?&quot;; keep the two spaces in front</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  Its ends keep the wavelengths in the fields, %1 and %2 nm, until you type the true ones or calibrate from a lamp photograph (File ▸ Calibrate from Lamp Photograph…).</source>
        <extracomment>Follows the question &quot;Use the band shown...?&quot;; keep the two spaces in front</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>  The %1 pane&apos;s band runs from %2,%3 to %4,%5.</source>
        <extracomment>Follows the question &quot;Use the band shown...?&quot;; keep the two spaces in front</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use the Reference&apos;s Band for the Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the Sample&apos;s Band for the Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../windows/main_window_plot.cpp" line="+89"/>
        <source>Text files (*.txt *.TXT);;All files (*)</source>
        <extracomment>File dialog filter: translate the names, keep the patterns in brackets</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Appending new data to pre-existing file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>TXT tab-delimited output data reflect most recent plot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Make a plot first: the CSV file holds the spectra of the last plot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CSV files (*.csv *.CSV);;All files (*)</source>
        <extracomment>File dialog filter: keep the patterns in brackets</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cannot write the CSV file to &quot;%1&quot;: %2; the file there, if any, is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV file written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../windows/main_window_session.cpp" line="+57"/>
        <source>Cannot save the session.  The field &quot;%1&quot; holds &quot;%2&quot;, not %3: correct it and save again.</source>
        <extracomment>%1 is a field&apos;s name, %2 its text, %3 what it should hold (&quot;a whole number from 0 to 10000&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+55"/>
        <source>a wavelength from %1 to %2 nm</source>
        <extracomment>What a field should hold, put into &quot;The field ... holds ..., not %3&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>a wavelength at least %1 nm below the red end&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a whole number from 0 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>a whole number from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot open &quot;%4&quot;.  The field &quot;%1&quot; holds &quot;%2&quot;, not %3: the file is damaged; save the session again.</source>
        <extracomment>%4 is the session file&apos;s name; %1 a field&apos;s name, %2 its text, %3 what it should hold</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: &quot;%2&quot; is not there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: %2.</source>
        <extracomment>A line of a list: %1 is whose photograph, %2 why it did not load</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dark photograph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Series &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The session is open without these photographs.  Put them back beside the session file, or load others in their place:
%1</source>
        <extracomment>%1 is the list of photographs, one a line</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <location filename="../windows/about_window.cpp" line="+33"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About This Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Written by the Vantrel Spectrometer team</source>
        <extracomment>A line of the About window, in a place about 255 px wide</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vantrel Teaching Lab, Physics Department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright (c) 2026 the Vantrel authors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distributed for educational purposes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <location filename="../windows/point_meaning_dialog.cpp" line="+10"/>
        <source>Clicked Point Is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Blue End of Spectrum</source>
        <extracomment>Buttons of fixed size (about 90 px wide), the text wrapped over two lines</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Red End of Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neither Cancel</source>
        <extracomment>Button: the click meant neither end; wrapped over two lines as &quot;Neither / Cancel&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Point Click Meaning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPtInfo</name>
    <message>
        <location filename="../windows/pixel_info_window.cpp" line="+14"/>
        <source>x                    y</source>
        <extracomment>Letters over the pointer&apos;s x and y fields below: keep the spaces, each letter stands over its field</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>r                      g                     b</source>
        <extracomment>Letters over the red, green and blue fields below: keep the spaces, each letter stands over its field</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Pointer x (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pointer y (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
