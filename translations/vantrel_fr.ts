<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Calibration</name>
    <message>
        <location filename="../core/calibration_file.cpp" line="+113"/>
        <source>This is not a calibration file: &quot;%1&quot; is not a number.</source>
        <translation>Ce n&apos;est pas un fichier d&apos;étalonnage&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>This calibration file names a lamp this program does not know: &quot;%1&quot;.</source>
        <translation>Ce fichier d&apos;étalonnage nomme une lampe que ce programme ne connaît pas&#xa0;: «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The calibration file gives its fit an rms of %1 nm, which no fit of lamp lines has: calibrate with the lamp&apos;s photograph again.</source>
        <translation>Le fichier d&apos;étalonnage donne à son ajustement un RMS de %1&#xa0;nm, qu&apos;aucun ajustement de raies de lampe n&apos;a&#xa0;: étalonnez de nouveau avec la photographie de la lampe.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The calibration file&apos;s band has %1 points: a band has a whole number of them, 2 to %2.</source>
        <translation>La bande du fichier d&apos;étalonnage a %1 points&#xa0;: une bande en a un nombre entier, de 2 à %2.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>This is not a calibration file of this program.</source>
        <translation>Ce n&apos;est pas un fichier d&apos;étalonnage de ce programme.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The calibration file lacks its band or its fit.</source>
        <translation>Il manque au fichier d&apos;étalonnage sa bande ou son ajustement.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The calibration file&apos;s fit cannot be used: along the lamp&apos;s band %1.</source>
        <extracomment>%1 says what the fit would do along the band</extracomment>
        <translation>L&apos;ajustement du fichier d&apos;étalonnage est inutilisable&#xa0;: le long de la bande de la lampe, %1.</translation>
    </message>
    <message>
        <location filename="../core/line_identification.cpp" line="+163"/>
        <source>The lamp lines lie too close together to fit a curve through them.</source>
        <translation>Les raies de la lampe sont trop proches les unes des autres pour qu&apos;une courbe soit ajustée sur elles.</translation>
    </message>
    <message>
        <location line="+897"/>
        <source>%1 and %2</source>
        <extracomment>The end of a list: &quot;a, b and c&quot;; %1 is &quot;a, b&quot;</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>%1 nm is not a line of the %2.</source>
        <translation>%1 nm n&apos;est pas une raie de la %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The line pinned at band point %1 lies outside the band (0 to %2).</source>
        <translation>La raie fixée au point %1 de la bande est hors de la bande (0 à %2).</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Two pinned lines share a peak or a wavelength: pin each line once, on its own peak.</source>
        <translation>Deux raies fixées partagent un pic ou une longueur d&apos;onde&#xa0;: fixez chaque raie une seule fois, sur son propre pic.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The %1&apos;s lines were found in reverse order: the band&apos;s blue end seems to lie at its red end.  Mark the ends the other way round.</source>
        <translation>Les raies de la %1 ont été trouvées dans l&apos;ordre inverse&#xa0;: l&apos;extrémité bleue de la bande semble être à son extrémité rouge. Marquez les extrémités dans l&apos;autre sens.</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>The peaks are evenly spaced and equally bright, as no lamp&apos;s lines are: the band shows a ripple or a pattern, not a lamp&apos;s spectrum.  Mark the band along the lamp&apos;s spectrum.</source>
        <translation>Les pics sont régulièrement espacés et de même intensité, ce que ne sont les raies d&apos;aucune lampe&#xa0;: la bande montre une ondulation ou un motif, pas le spectre d&apos;une lampe. Marquez la bande le long du spectre de la lampe.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>These peaks look more like a %1&apos;s lines than a %2&apos;s: choose the %1.</source>
        <extracomment>%1 is the lamp the peaks look like, %2 the lamp chosen</extracomment>
        <translation>Ces pics ressemblent plus aux raies d&apos;une %1 qu&apos;à celles d&apos;une %2&#xa0;: choisissez la %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These peaks look as much like a %1&apos;s lines as a %2&apos;s: choose the %1 if that is the lamp photographed.</source>
        <translation>Ces pics ressemblent autant aux raies d&apos;une %1 qu&apos;à celles d&apos;une %2&#xa0;: choisissez la %1 si c&apos;est la lampe photographiée.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The lines named put the band&apos;s ends at %1 and %2 nm, beyond the 200.0 to 999.9 nm a band may span.</source>
        <translation>Les raies identifiées placent les extrémités de la bande à %1 et %2 nm, hors de l&apos;intervalle de 200.0 à 999.9 nm que peut couvrir une bande.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The lines named cannot be right: along the band %1.</source>
        <extracomment>%1 says what the fit would do along the band</extracomment>
        <translation>Les raies identifiées ne peuvent pas être justes&#xa0;: le long de la bande, %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The lines named (%1) leave %2 strong peaks unexplained, at band points %3: the band shows another lamp&apos;s lines or other light.</source>
        <translation>Les raies identifiées (%1) laissent %2 pics intenses inexpliqués, aux points %3 de la bande&#xa0;: la bande montre les raies d&apos;une autre lampe ou une autre lumière.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The lines named (%1) fit loosely: RMS residual %2 nm.</source>
        <translation>Les raies identifiées (%1) s&apos;ajustent mal&#xa0;: résidu quadratique moyen %2 nm.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 nm line lies %2 nm off the others&apos; fit, further than its sharp peak allows.</source>
        <translation>La raie à %1 nm s&apos;écarte de %2 nm de l&apos;ajustement des autres, plus que son pic fin ne le permet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only %1 of the lines named (%2) stands out of the band; the others may be noise.</source>
        <translation>Seule %1 des raies identifiées (%2) ressort de la bande&#xa0;; les autres sont peut-être du bruit.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only %1 of the lines named (%2) stand out of the band; the others may be noise.</source>
        <translation>Seules %1 des raies identifiées (%2) ressortent de la bande&#xa0;; les autres sont peut-être du bruit.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Of the lines named (%1) too few are sharp: blurred or blended peaks alone cannot fix the wavelengths.</source>
        <translation>Parmi les raies identifiées (%1), trop peu sont fines&#xa0;: des pics flous ou confondus ne suffisent pas à fixer les longueurs d&apos;onde.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The lines named (%1) put the strong %2 nm line inside the band where it shows nothing.</source>
        <translation>Les raies identifiées (%1) placent la raie intense à %2 nm à l&apos;intérieur de la bande, là où celle-ci ne montre rien.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The peak at band point %1 could be the %2 nm line or the %3 nm one: the others do not tell which.</source>
        <translation>Le pic au point %1 de la bande pourrait être la raie à %2 nm ou celle à %3 nm&#xa0;: les autres ne permettent pas de trancher.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The peak named %1 nm has a colour the camera does not give that wavelength.</source>
        <translation>Le pic identifié à %1 nm a une couleur que l&apos;appareil photo ne donne pas à cette longueur d&apos;onde.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The peaks can be named in more than one way: as %1 (the band&apos;s ends at %2 and %3 nm), or as %4 (%5 and %6 nm).</source>
        <translation>Les pics peuvent être identifiés de plusieurs façons&#xa0;: comme %1 (extrémités de la bande à %2 et %3 nm), ou comme %4 (%5 et %6 nm).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Too little of the band is explained by the lines named (%1) to be sure of them.</source>
        <translation>Les raies identifiées (%1) expliquent une trop petite part de la bande pour qu&apos;on en soit sûr.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>below -1000000000.0</source>
        <translation>moins de -1000000000.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>above 1000000000.0</source>
        <translation>plus de 1000000000.0</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its wavelengths would turn back along it, from %1 down to %2 nm</source>
        <extracomment>A clause: &quot;The fit cannot be used: along the band %1.&quot;</extracomment>
        <translation>ses longueurs d&apos;onde reviendraient en arrière, de %1 à %2 nm</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its points would run from %1 to %2 nm, beyond %3 to %4 nm</source>
        <extracomment>A clause: &quot;The fit cannot be used: along the band %1.&quot;</extracomment>
        <translation>ses points iraient de %1 à %2 nm, au-delà de l&apos;intervalle de %3 à %4 nm</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>At least two lamp lines are needed for a calibration.</source>
        <translation>Il faut au moins deux raies de lampe pour un étalonnage.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>No lamp lines found in this band: %1 peaks stand out, and fewer than three of them match the %2&apos;s lines.  Mark the band along the lamp&apos;s spectrum, or choose another lamp.</source>
        <translation>Aucune raie de lampe trouvée dans cette bande&#xa0;: %1 pics ressortent, et moins de trois d&apos;entre eux correspondent aux raies de la %2. Marquez la bande le long du spectre de la lampe, ou choisissez une autre lampe.</translation>
    </message>
</context>
<context>
    <name>CalibrationWindow</name>
    <message>
        <location filename="../windows/calibration_window.cpp" line="+57"/>
        <source>Pictures|*.bmp;*.BMP;*.jpg;*.JPG;*.jpeg;*.JPEG;*.png;*.PNG</source>
        <extracomment>File type filter: translate &quot;Pictures&quot; only; keep the patterns from the | on</extracomment>
        <translation>Images|*.bmp;*.BMP;*.jpg;*.JPG;*.jpeg;*.JPEG;*.png;*.PNG</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Click the band&apos;s blue end, then its red end, on the picture.</source>
        <translation>Sur l&apos;image, cliquez sur l&apos;extrémité bleue de la bande, puis sur son extrémité rouge.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>1 peak</source>
        <extracomment>Put into &quot;Found %1 ...&quot;</extracomment>
        <translation>1 pic</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 peaks</source>
        <translation>%1 pics</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 line</source>
        <extracomment>Put into &quot;... and named %1 ...&quot;</extracomment>
        <translation>1 raie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 lines</source>
        <translation>%1 raies</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>sample</source>
        <extracomment>The pane&apos;s name, put into &quot;Load the lamp photograph into the %1 pane ...&quot;</extracomment>
        <translation>de l&apos;échantillon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reference</source>
        <translation>de la référence</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cannot read the calibration &quot;%1&quot;: %2</source>
        <translation>Impossible de lire l&apos;étalonnage «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is not a regular file but a pipe, a device or a folder: load a file saved with Save Calibration.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier ordinaire mais un tube, un périphérique ou un dossier&#xa0;: chargez un fichier enregistré avec Enregistrer l&apos;étalonnage.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is larger than a calibration file can be (1 MiB): load a file saved with Save Calibration.</source>
        <translation>«&#xa0;%1&#xa0;» dépasse la taille maximale d&apos;un fichier d&apos;étalonnage (1 Mio)&#xa0;: chargez un fichier enregistré avec Enregistrer l&apos;étalonnage.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Calibrate from Lamp Photograph</source>
        <translation>Étalonner avec une photo de lampe</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Lamp calibration</source>
        <translation>Étalonnage par lampe</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Lamp photograph:</source>
        <translation>Photo de la lampe&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+33"/>
        <source>Lamp photograph</source>
        <translation>Photo de la lampe</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>the sample pane&apos;s, with its band</source>
        <translation>celle du volet de l&apos;échantillon, avec sa bande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the reference pane&apos;s, with its band</source>
        <translation>celle du volet de la référence, avec sa bande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a lamp photograph opened here</source>
        <translation>une photo de lampe ouverte ici</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lamp:</source>
        <translation>Lampe&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lamp</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Lamp spectrum</source>
        <translation>Spectre de la lampe</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+14"/>
        <source>Band point</source>
        <translation>Point de bande</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Lamp lines</source>
        <translation>Raies de la lampe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Line</source>
        <translation>Raie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Residual (nm)</source>
        <translation>Résidu (nm)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Lamp Photograph…</source>
        <translation>Ouvrir une photo de lampe…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Calibration…</source>
        <translation>Enregistrer l&apos;étalonnage…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load Calibration…</source>
        <translation>Charger un étalonnage…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Load the lamp photograph into the %1 pane and mark its band.</source>
        <translation>Chargez la photo de la lampe dans le volet %1 et marquez sa bande.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>No lamp photograph is open in this window.</source>
        <translation>Aucune photo de lampe n&apos;est ouverte dans cette fenêtre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The lamp band&apos;s ends are not marked yet.</source>
        <translation>Les extrémités de la bande de la lampe ne sont pas encore marquées.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The band, %1 pixels wide, runs off the photograph.  Mark its ends further inside.</source>
        <translation>La bande, large de %1 pixels, sort de la photo. Marquez ses extrémités plus à l&apos;intérieur.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Use the band shown on the lamp photograph: blue end at %1,%2, red end at %3,%4, %5 pixels wide?</source>
        <translation>Utiliser la bande affichée sur la photo de la lampe&#xa0;: extrémité bleue en (%1&#xa0;; %2), extrémité rouge en (%3&#xa0;; %4), largeur %5 pixels&#xa0;?</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>Give at least two peaks a lamp line, in the table or by clicking them in the chart.</source>
        <translation>Attribuez une raie de la lampe à au moins deux pics, dans le tableau ou en cliquant sur ces pics dans le graphique.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Not sure</source>
        <translation>Incertain</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Not sure of these lines, a best guess only: %1  Click a peak you know in the chart, choose its line, and the others are named around it.  %2</source>
        <translation>Raies incertaines, simple estimation&#xa0;: %1 Cliquez dans le graphique sur un pic que vous connaissez, choisissez sa raie, et les autres seront identifiées à partir d&apos;elle. %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Curved</source>
        <extracomment>The fit&apos;s shape, put into &quot;%1 fit: ...&quot;</extracomment>
        <translation>Ajustement par une courbe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Straight</source>
        <translation>Ajustement par une droite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 fit: %2 nm at the blue end, %3 nm at the red end; RMS residual %4 nm.</source>
        <translation>%1&#xa0;: %2 nm à l&apos;extrémité bleue, %3 nm à l&apos;extrémité rouge&#xa0;; résidu quadratique moyen %4 nm.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 fit over %2 lines: %3 nm at the blue end, %4 nm at the red end; RMS residual %5 nm.</source>
        <extracomment>%1 is the fit&apos;s shape (Curved, Straight), %2 a number of lines</extracomment>
        <translation>%1 sur %2 raies&#xa0;: %3 nm à l&apos;extrémité bleue, %4 nm à l&apos;extrémité rouge&#xa0;; résidu quadratique moyen %5 nm.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Loaded the calibration &quot;%1&quot;: Apply puts it in force.</source>
        <translation>Étalonnage «&#xa0;%1&#xa0;» chargé&#xa0;: «&#xa0;Appliquer&#xa0;» le met en vigueur.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open the lamp photograph with Open Lamp Photograph…, or choose a pane&apos;s photograph as the lamp photograph.</source>
        <translation>Ouvrez la photo de la lampe avec «&#xa0;Ouvrir une photo de lampe…&#xa0;», ou choisissez la photo d&apos;un volet comme photo de la lampe.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load the lamp photograph into the %1 pane and mark its band, or open it in this window with Open Lamp Photograph…</source>
        <translation>Chargez la photo de la lampe dans le volet %1 et marquez sa bande, ou ouvrez-la dans cette fenêtre avec «&#xa0;Ouvrir une photo de lampe…&#xa0;»</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The program found no band on this photograph.  %1</source>
        <translation>Le programme n&apos;a trouvé aucune bande sur cette photo. %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Now click the band&apos;s red end on the picture.</source>
        <translation>Cliquez maintenant sur l&apos;extrémité rouge de la bande, sur l&apos;image.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Found no peaks in this band.  %1</source>
        <translation>Aucun pic trouvé dans cette bande. %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Found no peaks in this band.  Check that the band marked in the %1 pane runs along the lamp&apos;s spectrum, from its blue end to its red end.</source>
        <translation>Aucun pic trouvé dans cette bande. Vérifiez que la bande marquée dans le volet %1 suit le spectre de la lampe, de son extrémité bleue à son extrémité rouge.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Found %1, but the lines named are only a guess.  Click a peak whose line you know in the chart and choose that line in the table: the others are named around it.</source>
        <extracomment>%1 is a number of peaks (&quot;3 peaks&quot;)</extracomment>
        <translation>Le programme a trouvé %1, mais les raies identifiées ne sont qu&apos;une supposition. Cliquez dans le graphique sur un pic dont vous connaissez la raie et choisissez cette raie dans le tableau&#xa0;: les autres seront identifiées à partir d&apos;elle.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Found %1 and named %2 of the %3.  If a line is named wrongly, click its peak in the chart and choose its line in the table.</source>
        <extracomment>%1 is a number of peaks (&quot;3 peaks&quot;), %2 of lines (&quot;2 lines&quot;), %3 the lamp (&quot;fluorescent lamp&quot;)</extracomment>
        <translation>Le programme a trouvé %1 et identifié %2 de la %3. Si une raie est mal identifiée, cliquez sur son pic dans le graphique et choisissez sa raie dans le tableau.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Found %1 but could not name the lines of the %2.  Click a peak whose line you know in the chart and choose that line in the table.</source>
        <extracomment>%1 is a number of peaks (&quot;3 peaks&quot;), %2 the lamp (&quot;fluorescent lamp&quot;)</extracomment>
        <translation>Le programme a trouvé %1 mais n&apos;a pas pu identifier les raies de la %2. Cliquez dans le graphique sur un pic dont vous connaissez la raie et choisissez cette raie dans le tableau.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Found %1 and named %2, but they give no fit: check the line given to each peak in the table.</source>
        <extracomment>%1 is a number of peaks (&quot;3 peaks&quot;), %2 of lines (&quot;2 lines&quot;)</extracomment>
        <translation>Le programme a trouvé %1 et identifié %2, mais elles ne donnent aucun ajustement&#xa0;: vérifiez la raie attribuée à chaque pic dans le tableau.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source> (pinned)</source>
        <translation> (fixé)</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>This fit puts the lamp band&apos;s ends at %1 and %2 nm, outside %3 to %4 nm, so it is not applied.  Check the line given to each peak in the table.</source>
        <translation>Cet ajustement place les extrémités de la bande de la lampe à %1 et %2 nm, hors de l&apos;intervalle de %3 à %4 nm&#xa0;: il n&apos;est donc pas appliqué. Vérifiez la raie attribuée à chaque pic dans le tableau.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The lines miss this fit by %1 nm (RMS): a line is probably given to the wrong peak.</source>
        <translation>Les raies s&apos;écartent de cet ajustement de %1 nm (moyenne quadratique)&#xa0;: une raie est probablement attribuée au mauvais pic.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The program is not sure of these lines: %1</source>
        <translation>Le programme n&apos;est pas sûr de ces raies&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1  Apply this calibration all the same?</source>
        <translation>%1 Appliquer quand même cet étalonnage&#xa0;?</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+10"/>
        <source>Calibrations (*.calibration);;All files (*)</source>
        <translation>Étalonnages (*.calibration);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Cannot write the calibration to &quot;%1&quot;: %2; the file there, if any, is unchanged.</source>
        <translation>Impossible d&apos;écrire l&apos;étalonnage dans «&#xa0;%1&#xa0;»&#xa0;: %2&#xa0;; le fichier déjà présent, s&apos;il y en a un, n&apos;est pas modifié.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Loaded from &quot;%1&quot;: %2</source>
        <translation>Chargé depuis «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The file does not name its lamp photograph, so none is shown.</source>
        <translation>Le fichier ne nomme pas sa photo de lampe&#xa0;: aucune n&apos;est donc affichée.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Its lamp photograph, &quot;%1&quot;, is not shown: it cannot be read.</source>
        <translation>Sa photo de lampe, «&#xa0;%1&#xa0;», n&apos;est pas affichée&#xa0;: elle ne peut pas être lue.</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <location filename="../chart/chart_filling.cpp" line="+195"/>
        <source>The sample photograph is too dark to measure at %1 nm</source>
        <translation>La photo de l&apos;échantillon est trop sombre pour être mesurée à %1 nm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The sample photograph is too dark to measure at pixels %1</source>
        <translation>La photo de l&apos;échantillon est trop sombre pour être mesurée aux pixels %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reference photograph is too dark to measure at %1 nm</source>
        <translation>La photo de la référence est trop sombre pour être mesurée à %1 nm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reference photograph is too dark to measure at pixels %1</source>
        <translation>La photo de la référence est trop sombre pour être mesurée aux pixels %1</translation>
    </message>
</context>
<context>
    <name>ChartAccessible</name>
    <message>
        <location filename="../chart/chart_accessible.cpp" line="+42"/>
        <source>Value</source>
        <extracomment>What a screen reader calls an untitled axis</extracomment>
        <translation>Valeur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Abscissa</source>
        <translation>Abscisse</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 and %2</source>
        <extracomment>The end of a list heard by a screen reader: &quot;a, b and c&quot;; %1 is &quot;a, b&quot;</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Labelled peaks</source>
        <translation>Pics étiquetés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 peaks</source>
        <translation>%1 pics</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Label</source>
        <extracomment>A column of the table of peaks a screen reader reads</extracomment>
        <translation>Étiquette</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Trace</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <location line="+195"/>
        <source>Series %1</source>
        <translation>Série %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nothing plotted yet.</source>
        <translation>Rien n&apos;est encore tracé.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 against %2, %3 points.</source>
        <extracomment>A chart heard by a screen reader: %1 the traces, %2 the abscissa, %3 a number of points</extracomment>
        <translation>%1 en fonction de %2, %3 points.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 against %2, %3 traces of %4 points each.</source>
        <extracomment>A chart heard by a screen reader: %1 the traces, %2 the abscissa</extracomment>
        <translation>%1 en fonction de %2, %3 courbes de %4 points chacune.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 %2 points</source>
        <extracomment>A trace and its number of points, one of a list</extracomment>
        <translation>%1&#xa0;: %2 points</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 against %2, %3.</source>
        <extracomment>A chart heard by a screen reader: %1 the traces, %2 the abscissa, %3 each trace&apos;s points</extracomment>
        <translation>%1 en fonction de %2, %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2</source>
        <extracomment>The chart&apos;s title before what is plotted</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bottom axis %1 from %2 to %3; left axis %4 from %5 to %6.</source>
        <translation>Axe du bas %1 de %2 à %3&#xa0;; axe de gauche %4 de %5 à %6.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Dips labelled at %1.</source>
        <translation>Creux étiquetés à %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peaks labelled at %1.</source>
        <translation>Pics étiquetés à %1.</translation>
    </message>
</context>
<context>
    <name>ChartAdapter</name>
    <message>
        <location filename="../chart/chart_adapter.cpp" line="+40"/>
        <source>left</source>
        <extracomment>An axis, put into &quot;The %1 axis minimum ...&quot;</extracomment>
        <translation>de gauche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>bottom</source>
        <translation>du bas</translation>
    </message>
    <message>
        <location line="+590"/>
        <source>The %1 axis %2 %3 is not a number the axis can show.</source>
        <extracomment>%1 is the axis (left, bottom), %2 minimum, maximum or increment</extracomment>
        <translation>Le %2 %3 de l&apos;axe %1 n&apos;est pas un nombre que l&apos;axe peut afficher.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>The pen width %1 of a series must be at least 1.</source>
        <translation>L&apos;épaisseur de trait %1 d&apos;une série doit être d&apos;au moins 1.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>A series needs as many x values (%1) as y values (%2).</source>
        <translation>Une série doit avoir autant de valeurs de x (%1) que de valeurs de y (%2).</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The font size %1 must be at least 1 point.</source>
        <translation>La taille de police %1 doit être d&apos;au moins 1 point.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>minimum</source>
        <translation>minimum</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 axis minimum %2 cannot be above its maximum %3.</source>
        <translation>Le minimum %2 de l&apos;axe %1 ne peut pas être supérieur à son maximum %3.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>maximum</source>
        <translation>maximum</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 axis maximum %2 cannot be below its minimum %3.</source>
        <translation>Le maximum %2 de l&apos;axe %1 ne peut pas être inférieur à son minimum %3.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>increment</source>
        <translation>pas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The %1 axis increment %2 cannot be negative.</source>
        <translation>Le pas %2 de l&apos;axe %1 ne peut pas être négatif.</translation>
    </message>
    <message>
        <location line="+193"/>
        <source>there is not enough memory to draw it at %1 x %2 pixels</source>
        <extracomment>Why a chart file was not written, put into &quot;The chart could not be written to ...: %2.&quot;</extracomment>
        <translation>la mémoire ne suffit pas pour le dessiner à %1 × %2 pixels</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>it could not be encoded as PNG</source>
        <translation>il n&apos;a pas pu être encodé en PNG</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+7"/>
        <source>it could not be drawn as %1</source>
        <translation>il n&apos;a pas pu être dessiné en %1</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>the disk took no more</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The chart cannot be saved as &quot;%1&quot;: the name must end in .png, .svg or .pdf.</source>
        <translation>Le graphique ne peut pas être enregistré sous «&#xa0;%1&#xa0;»&#xa0;: le nom doit se terminer par .png, .svg ou .pdf.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The chart cannot be saved at %1 x %2 pixels.</source>
        <translation>Le graphique ne peut pas être enregistré à %1 × %2 pixels.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The chart could not be written to &quot;%1&quot;: %2.</source>
        <translation>Le graphique n&apos;a pas pu être écrit dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>nothing was drawn</source>
        <translation>rien n&apos;a été dessiné</translation>
    </message>
</context>
<context>
    <name>ChartEditor</name>
    <message>
        <location filename="../windows/chart_editor.cpp" line="+45"/>
        <source>Red</source>
        <extracomment>Colour names in the series colour list</extracomment>
        <translation>Rouge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maroon</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lime</source>
        <translation>Vert vif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teal</source>
        <translation>Bleu canard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Jaune</translation>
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
        <translation>Éditeur de graphique</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Chart settings</source>
        <translation>Réglages du graphique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left Axis</source>
        <translation>Axe de gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom Axis</source>
        <translation>Axe du bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+184"/>
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message>
        <location line="-182"/>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>PNG width (pixels)</source>
        <translation>Largeur PNG (pixels)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PNG resolution (dots per inch)</source>
        <translation>Résolution PNG (points par pouce)</translation>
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
        <translation>à</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Chart editor</source>
        <translation>Éditeur de graphique</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+52"/>
        <source>Title:</source>
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+80"/>
        <source>Title font size:</source>
        <translation>Taille de police du titre&#xa0;:</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>Show the legend</source>
        <translation>Afficher la légende</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Legend left (%):</source>
        <translation>Position gauche de la légende (%)&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legend top (%):</source>
        <translation>Position haute de la légende (%)&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Legend font size:</source>
        <translation>Taille de police de la légende&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Label the main peaks</source>
        <translation>Étiqueter les pics principaux</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Show the title</source>
        <translation>Afficher le titre</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Automatic scaling</source>
        <translation>Échelle automatique</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Minimum:</source>
        <translation>Minimum&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum:</source>
        <translation>Maximum&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increment (0: automatic):</source>
        <translation>Pas (0&#xa0;: automatique)&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Label font size:</source>
        <translation>Taille de police des graduations&#xa0;:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Left axis title</source>
        <extracomment>Screen reader names of the axis pages&apos; fields</extracomment>
        <translation>Titre de l&apos;axe de gauche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom axis title</source>
        <translation>Titre de l&apos;axe du bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left axis title shown</source>
        <translation>Titre de l&apos;axe de gauche affiché</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom axis title shown</source>
        <translation>Titre de l&apos;axe du bas affiché</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left axis automatic scaling</source>
        <translation>Échelle automatique de l&apos;axe de gauche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom axis automatic scaling</source>
        <translation>Échelle automatique de l&apos;axe du bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left axis minimum</source>
        <translation>Minimum de l&apos;axe de gauche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom axis minimum</source>
        <translation>Minimum de l&apos;axe du bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left axis maximum</source>
        <translation>Maximum de l&apos;axe de gauche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom axis maximum</source>
        <translation>Maximum de l&apos;axe du bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left axis increment (0: automatic)</source>
        <translation>Pas de l&apos;axe de gauche (0&#xa0;: automatique)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom axis increment (0: automatic)</source>
        <translation>Pas de l&apos;axe du bas (0&#xa0;: automatique)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left axis label font size</source>
        <translation>Taille de police des graduations de l&apos;axe de gauche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom axis label font size</source>
        <translation>Taille de police des graduations de l&apos;axe du bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left axis title font size</source>
        <translation>Taille de police du titre de l&apos;axe de gauche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom axis title font size</source>
        <translation>Taille de police du titre de l&apos;axe du bas</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Series:</source>
        <translation>Série&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drawn</source>
        <translation>Tracée</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Colour:</source>
        <translation>Couleur&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Pen width:</source>
        <translation>Épaisseur du trait&#xa0;:</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(untitled)</source>
        <translation>(sans titre)</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The chart could not be printed: the printer did not start.</source>
        <translation>Le graphique n&apos;a pas pu être imprimé&#xa0;: l&apos;imprimante n&apos;a pas démarré.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>PNG picture (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
        <translation>Image PNG (*.png);;Dessin SVG (*.svg);;Document PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ChartFilling</name>
    <message>
        <location filename="../chart/chart_filling.cpp" line="-148"/>
        <source>Transmittance</source>
        <translation>Transmittance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absorbance</source>
        <translation>Absorbance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+200"/>
        <source>Wavelength (nm)</source>
        <translation>Longueur d&apos;onde (nm)</translation>
    </message>
    <message>
        <location line="-175"/>
        <source>Sample Red I</source>
        <translation>I rouge (échantillon)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sample Green I</source>
        <translation>I verte (échantillon)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sample Blue I</source>
        <translation>I bleue (échantillon)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sample Total Intensity</source>
        <translation>Intensité totale (échantillon)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample Intensity</source>
        <translation>Intensité (échantillon)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference Red I</source>
        <translation>I rouge (référence)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference Green I</source>
        <translation>I verte (référence)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference Blue I</source>
        <translation>I bleue (référence)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reference Total Intensity</source>
        <translation>Intensité totale (référence)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference Intensity</source>
        <translation>Intensité (référence)</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>sample %1 %2 nm</source>
        <extracomment>Clipped ranges in the chart&apos;s note: %1 a channel (red, green, blue), %2 a list of ranges</extracomment>
        <translation>échantillon (%1) %2 nm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>sample %1 pixels %2</source>
        <translation>échantillon (%1) pixels %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reference %1 %2 nm</source>
        <translation>référence (%1) %2 nm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reference %1 pixels %2</source>
        <translation>référence (%1) pixels %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Data</source>
        <extracomment>The chart&apos;s title before anything is plotted</extracomment>
        <translation>Données</translation>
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
        <translation>L&apos;échelle des abscisses pose problème. Min. demandé = %1, max. demandé = %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Clipped (a channel at 255): %1</source>
        <translation>Saturé (un canal à 255)&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>DarkFrame</name>
    <message>
        <location filename="../windows/series_window_run.cpp" line="+228"/>
        <location filename="../core/plot_rules.cpp" line="+96"/>
        <source>reference</source>
        <translation>de la référence</translation>
    </message>
    <message>
        <location filename="../core/dark_frame.cpp" line="+35"/>
        <source>the dark photograph is %1 x %2 pixels, smaller than the %3&apos;s band reaches (column %4, row %5); take it through the same set-up, at the photographs&apos; size</source>
        <extracomment>A clause, also said as a sentence of its own; %3 names the band&apos;s photograph (&quot;sample&quot;, &quot;reference&quot;)</extracomment>
        <translation>la photo de noir mesure %1 × %2 pixels, moins que ce qu&apos;atteint la bande %3 (colonne %4, ligne %5)&#xa0;; prenez-la avec le même montage, à la taille des photos</translation>
    </message>
    <message>
        <location filename="../core/plot_rules.cpp" line="-1"/>
        <source>sample</source>
        <translation>de l&apos;échantillon</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <location filename="../export/tab_export.cpp" line="+86"/>
        <source>Cannot write to %1: %2</source>
        <extracomment>%2 is the system&apos;s reason</extracomment>
        <translation>Impossible d&apos;écrire dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+272"/>
        <source>Cannot write to %1: it ends in an export cut short that could not be removed (%2)</source>
        <translation>Impossible d&apos;écrire dans %1&#xa0;: il se termine par un export interrompu qui n&apos;a pas pu être retiré (%2)</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Cannot write to %1: it is not a regular file</source>
        <translation>Impossible d&apos;écrire dans %1&#xa0;: ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cannot write to %1: %2; the part written could not be taken back (%3), so the file may end in part of this block until the next export removes it</source>
        <translation>Impossible d&apos;écrire dans %1&#xa0;: %2&#xa0;; la partie écrite n&apos;a pas pu être retirée (%3), le fichier peut donc se terminer par une partie de ce bloc jusqu&apos;à ce que le prochain export la retire</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>removed an export cut short at the end of %1 (%2 bytes, left by an export that was stopped) before adding this one</source>
        <extracomment>A clause, also said as a sentence of its own</extracomment>
        <translation>un export interrompu a été retiré de la fin de %1 (%2 octets, laissés par un export qui a été arrêté) avant l&apos;ajout de celui-ci</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>kept the end of %1 as it was, since it is no export cut short (a block that lost its closing blank row, or other text), and added this export after a blank row</source>
        <extracomment>A clause, also said as a sentence of its own</extracomment>
        <translation>la fin de %1 a été laissée telle quelle, car ce n&apos;est pas un export interrompu (un bloc qui a perdu sa ligne vide finale, ou un autre texte), et cet export a été ajouté après une ligne vide</translation>
    </message>
</context>
<context>
    <name>Extraction</name>
    <message>
        <location filename="../core/extraction.cpp" line="+408"/>
        <source>Is the box a point?</source>
        <translation>Le cadre est-il un point&#xa0;?</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Unexpected x span. y = %1, x values %2, %3</source>
        <translation>Étendue en x inattendue. y = %1, valeurs de x %2, %3</translation>
    </message>
    <message>
        <location line="+177"/>
        <source>The band width must be between 1 and %1 pixels, not %2.</source>
        <translation>La largeur de la bande doit être comprise entre 1 et %1 pixels, et non %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The band&apos;s ends lie too far outside the picture.</source>
        <translation>Les extrémités de la bande sont trop loin hors de l&apos;image.</translation>
    </message>
    <message>
        <location filename="../core/messages.h" line="+44"/>
        <source>Scan line index out of range</source>
        <translation>Indice de ligne de balayage hors limites</translation>
    </message>
</context>
<context>
    <name>FieldChecks</name>
    <message>
        <location filename="../windows/field_checks.cpp" line="+18"/>
        <source>Entered value below allowed minimum of %1.  Setting to allowed minimum.</source>
        <translation>Valeur saisie inférieure au minimum autorisé de %1. La valeur est ramenée au minimum autorisé.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Entered value above allowed maximum of %1.  Setting to allowed maximum.</source>
        <translation>Valeur saisie supérieure au maximum autorisé de %1. La valeur est ramenée au maximum autorisé.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Input must be an integer between %1 and %2.</source>
        <translation>La valeur doit être un nombre entier compris entre %1 et %2.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Input must be a real number in the range %1 to %2.  Please re-enter.</source>
        <translation>La valeur doit être un nombre réel compris entre %1 et %2. Veuillez la saisir à nouveau.</translation>
    </message>
</context>
<context>
    <name>FieldText</name>
    <message>
        <location filename="../widgets/field_text.cpp" line="+188"/>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre décimal valide.</translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <location filename="../core/geometry.cpp" line="+200"/>
        <source>This is a pure rectangle, aligned with an axis. Program bug!</source>
        <translation>C&apos;est un rectangle parfait, aligné sur un axe. Erreur du programme&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Lamps</name>
    <message>
        <location filename="../core/lamp_lines.cpp" line="+79"/>
        <source>fluorescent lamp</source>
        <translation>lampe fluorescente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>neon lamp</source>
        <translation>lampe au néon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hydrogen lamp</source>
        <translation>lampe à hydrogène</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <location filename="../imaging/picture.cpp" line="+46"/>
        <source>Not enough memory to load the picture %1: its %2 x %3 pixels need %4 MB</source>
        <translation>Mémoire insuffisante pour charger l&apos;image %1&#xa0;: ses %2 × %3 pixels demandent %4 Mo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot read the picture %1: %2</source>
        <extracomment>%2 says why, often in the system&apos;s words</extracomment>
        <translation>Impossible de lire l&apos;image %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 is not a picture file (the name must end in .bmp, .jpg, .jpeg or .png)</source>
        <translation>%1 n&apos;est pas un fichier image (le nom doit se terminer par .bmp, .jpg, .jpeg ou .png)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 does not decode as a %2 picture</source>
        <extracomment>%2 is the picture format: BMP, PNG or JPEG</extracomment>
        <translation>%1 ne se décode pas comme une image %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 does not decode as a %2 picture: %3</source>
        <extracomment>%2 is the picture format: BMP, PNG or JPEG; %3 the decoder&apos;s own words</extracomment>
        <translation>%1 ne se décode pas comme une image %2&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../imaging/qt_pictures.cpp" line="+229"/>
        <source>the file ends before the picture does</source>
        <translation>le fichier se termine avant la fin de l&apos;image</translation>
    </message>
    <message>
        <location filename="../imaging/picture.h" line="+17"/>
        <source>When is a graphic file not a graphic file?</source>
        <extracomment>A message box&apos;s heading over why the file was refused</extracomment>
        <translation>Quand un fichier image n&apos;en est-il pas un&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <location filename="../core/plot_rules.cpp" line="-60"/>
        <source>Scale parameters must allow a finite range of pixels or wavelengths to be displayed.  Please assign spectral range. Possible cause: missing image.</source>
        <translation>Les paramètres d&apos;échelle doivent permettre d&apos;afficher une plage finie de pixels ou de longueurs d&apos;onde. Veuillez indiquer le domaine spectral. Cause possible&#xa0;: image manquante.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Maximum and minimum wavelengths must be different.</source>
        <translation>Les longueurs d&apos;onde maximale et minimale doivent être différentes.</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <location filename="../windows/prompts.cpp" line="+15"/>
        <source>An unknown error ended the operation.</source>
        <translation>Une erreur inconnue a interrompu l&apos;opération.</translation>
    </message>
</context>
<context>
    <name>QtPrompts</name>
    <message>
        <location filename="../windows/qt_prompts.cpp" line="+40"/>
        <source>Pictures (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Open Picture</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <location line="+155"/>
        <source>Print Setup</source>
        <translation>Configuration de l&apos;impression</translation>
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
        <translation>Le point %1 est hors du spectre.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The sample spectrum has no points.</source>
        <translation>Le spectre de l&apos;échantillon n&apos;a aucun point.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reference spectrum has no points.</source>
        <translation>Le spectre de la référence n&apos;a aucun point.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sample spectrum holds fewer wavelengths or intensities than its %1 points.</source>
        <translation>Le spectre de l&apos;échantillon contient moins de longueurs d&apos;onde ou d&apos;intensités que ses %1 points.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The reference spectrum holds fewer wavelengths or intensities than its %1 points.</source>
        <translation>Le spectre de la référence contient moins de longueurs d&apos;onde ou d&apos;intensités que ses %1 points.</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>Spectrum identity not recognized for outpt = referencespectrum</source>
        <translation>Identité de spectre non reconnue pour outpt = referencespectrum</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Spectrum identity not recognized for outpt = samplespectrum</source>
        <translation>Identité de spectre non reconnue pour outpt = samplespectrum</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Spectrum identity not recognized when trying to interpolate.</source>
        <translation>Identité de spectre non reconnue lors de l&apos;interpolation.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Wavelength decreasing or 0 when trying to interpolate.</source>
        <translation>Longueur d&apos;onde décroissante ou nulle lors de l&apos;interpolation.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Sample and reference wavelength ranges do not overlap; cannot compute transmittance or absorbance.</source>
        <translation>Les domaines de longueurs d&apos;onde de l&apos;échantillon et de la référence ne se recouvrent pas&#xa0;: impossible de calculer la transmittance ou l&apos;absorbance.</translation>
    </message>
</context>
<context>
    <name>Series</name>
    <message>
        <location filename="../core/concentration_series.cpp" line="+51"/>
        <source>The series needs at least two standards (photographs with a concentration) in the fit; it has %1.  Add standards or tick them back into the fit.</source>
        <translation>La gamme doit compter au moins deux étalons (photos avec une concentration) dans l&apos;ajustement&#xa0;; elle en a %1. Ajoutez des étalons ou cochez-les de nouveau pour les remettre dans l&apos;ajustement.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Every standard in the fit has the concentration %1: a line needs standards of at least two concentrations.</source>
        <translation>Tous les étalons de l&apos;ajustement ont la concentration %1&#xa0;: une droite demande des étalons d&apos;au moins deux concentrations.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The standards&apos; absorbance does not change with their concentration: choose a wavelength where the substance absorbs.</source>
        <translation>L&apos;absorbance des étalons ne varie pas avec leur concentration&#xa0;: choisissez une longueur d&apos;onde à laquelle la substance absorbe.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The line&apos;s slope, the absorbance per unit of concentration, lies beyond the numbers the program can hold: write the concentrations in a unit that brings them nearer 1.</source>
        <translation>La pente de la droite, l&apos;absorbance par unité de concentration, dépasse les nombres que le programme peut représenter&#xa0;: écrivez les concentrations dans une unité qui les rapproche de 1.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The absorbance at %1 nm cannot be measured (the reference too dark there, or the sample far brighter): choose another wavelength or take the photographs again.</source>
        <translation>L&apos;absorbance à %1 nm ne peut pas être mesurée (référence trop sombre à cet endroit, ou échantillon bien plus lumineux)&#xa0;: choisissez une autre longueur d&apos;onde ou reprenez les photos.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No point of the spectrum lies within %1 nm of %2 nm: choose a wavelength inside the band, or average over more nanometres.</source>
        <translation>Aucun point du spectre n&apos;est à moins de %1 nm de %2 nm&#xa0;: choisissez une longueur d&apos;onde dans la bande, ou faites la moyenne sur davantage de nanomètres.</translation>
    </message>
    <message>
        <location filename="../core/series_analysis.cpp" line="+31"/>
        <source>The most concentrated standard has no absorbance to find its peak in: give the wavelength to read the series at.</source>
        <translation>L&apos;étalon le plus concentré n&apos;a pas d&apos;absorbance où chercher son pic&#xa0;: indiquez la longueur d&apos;onde à laquelle lire la gamme.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: %2</source>
        <extracomment>%1 is a solution&apos;s name in quotes, %2 what went wrong with it</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../core/spectrum_average.cpp" line="+15"/>
        <source>The bands to combine differ in length: photograph them through one set-up, with the same ends.</source>
        <translation>Les bandes à combiner n&apos;ont pas la même longueur&#xa0;: photographiez-les avec un même montage, avec les mêmes extrémités.</translation>
    </message>
</context>
<context>
    <name>SeriesFile</name>
    <message>
        <location filename="../core/series_file.cpp" line="+43"/>
        <source>Line %1 of the series file opens a quote it does not close.</source>
        <translation>La ligne %1 du fichier de gamme ouvre un guillemet qu&apos;elle ne ferme pas.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Line %1 of the series file names no photograph (or an empty one beside a &quot;;&quot;): write &quot;photograph,concentration&quot;.</source>
        <translation>La ligne %1 du fichier de gamme ne nomme aucune photo (ou un nom vide à côté d&apos;un «&#xa0;;&#xa0;»)&#xa0;: écrivez «&#xa0;photograph,concentration&#xa0;».</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Line %1 of the series file must be the header &quot;photograph,concentration&quot;; it reads as a solution&apos;s line.</source>
        <translation>La ligne %1 du fichier de gamme doit être l&apos;en-tête «&#xa0;photograph,concentration&#xa0;»&#xa0;; elle se lit comme la ligne d&apos;une solution.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Line %1 of the series file has %2 fields, not two: write &quot;photograph,concentration&quot; with a point in the concentration (0.25), and a file name holding a comma between double quotes.</source>
        <translation>La ligne %1 du fichier de gamme a %2 champs, et non deux&#xa0;: écrivez «&#xa0;photograph,concentration&#xa0;» avec un point décimal dans la concentration (0.25), et mettez entre guillemets droits (&quot;) un nom de fichier qui contient une virgule.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Line %1 of the series file gives the concentration %2: write a number of zero or more with a point (0.25), or nothing for an unknown.</source>
        <translation>La ligne %1 du fichier de gamme donne la concentration %2&#xa0;: écrivez un nombre positif ou nul avec un point décimal (0.25), ou rien pour une inconnue.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The series file is empty: write the header &quot;photograph,concentration&quot; and one line per solution.</source>
        <translation>Le fichier de gamme est vide&#xa0;: écrivez l&apos;en-tête «&#xa0;photograph,concentration&#xa0;» puis une ligne par solution.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The series file lists no solution: add one line &quot;photograph,concentration&quot; per solution under its header.</source>
        <translation>Le fichier de gamme ne contient aucune solution&#xa0;: ajoutez sous son en-tête une ligne «&#xa0;photograph,concentration&#xa0;» par solution.</translation>
    </message>
</context>
<context>
    <name>SeriesWindow</name>
    <message>
        <location filename="../windows/series_window_results.cpp" line="+27"/>
        <source>PNG pictures (*.png);;SVG drawings (*.svg);;PDF documents (*.pdf)</source>
        <extracomment>File dialog filter: keep the patterns in brackets</extracomment>
        <translation>Images PNG (*.png);;Dessins SVG (*.svg);;Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>The most concentrated standard has no absorbance to find its peak in: click the spectra chart at the wavelength to read the series at.</source>
        <translation>L&apos;étalon le plus concentré n&apos;a pas d&apos;absorbance où chercher son pic&#xa0;: cliquez sur le graphique des spectres à la longueur d&apos;onde à laquelle lire la gamme.</translation>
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
        <translation>inconnue</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Add the solutions&apos; photographs, type the standards&apos; concentrations, and Measure.</source>
        <translation>Ajoutez les photos des solutions, saisissez les concentrations des étalons, puis cliquez sur Mesurer.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Slope %1, intercept %2, R² %3, at %4 nm over %5 standards.</source>
        <translation>Pente %1, ordonnée à l&apos;origine %2, R² %3, à %4 nm sur %5 étalons.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0 (through the origin)</source>
        <translation>0 (droite passant par l&apos;origine)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>  Two standards leave no degree of freedom: no uncertainties.</source>
        <extracomment>Follows the fit&apos;s summary; keep the two spaces in front</extracomment>
        <translation> Deux étalons ne laissent aucun degré de liberté&#xa0;: pas d&apos;incertitudes.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Measure the series first: the table holds its absorbances.</source>
        <translation>Mesurez d&apos;abord la gamme&#xa0;: le tableau contient ses absorbances.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CSV files (*.csv *.CSV);;All files (*)</source>
        <translation>Fichiers CSV (*.csv *.CSV);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot write the series table to &quot;%1&quot;: %2; the file there, if any, is unchanged.</source>
        <translation>Impossible d&apos;écrire le tableau de la gamme dans «&#xa0;%1&#xa0;»&#xa0;: %2&#xa0;; le fichier déjà présent, s&apos;il y en a un, n&apos;est pas modifié.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Measure the series first: the chart is empty.</source>
        <translation>Mesurez d&apos;abord la gamme&#xa0;: le graphique est vide.</translation>
    </message>
    <message>
        <location filename="../windows/series_window.cpp" line="+45"/>
        <source>Pictures|*.bmp;*.BMP;*.jpg;*.JPG;*.jpeg;*.JPEG;*.png;*.PNG</source>
        <extracomment>File type filter: translate &quot;Pictures&quot; only; keep the patterns from the | on</extracomment>
        <translation>Images|*.bmp;*.BMP;*.jpg;*.JPG;*.jpeg;*.JPEG;*.png;*.PNG</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Concentration Series</source>
        <translation>Gamme d&apos;étalonnage</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>&amp;Measure</source>
        <translation>&amp;Mesurer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save &amp;Table…</source>
        <translation>Enregistrer le &amp;tableau…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;Spectra Chart…</source>
        <translation>Enregistrer le graphique des &amp;spectres…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;Calibration Chart…</source>
        <translation>Enregistrer le graphique d&apos;&amp;étalonnage…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Solutions</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Photographs</source>
        <translation>Photos</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+135"/>
        <source>Concentration</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <location line="-135"/>
        <source>In fit</source>
        <translation>Dans l&apos;ajustement</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+127"/>
        <location line="+8"/>
        <source>Absorbance</source>
        <translation>Absorbance</translation>
    </message>
    <message>
        <location line="-135"/>
        <source>Estimated concentration</source>
        <translation>Concentration estimée</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Add Photographs…</source>
        <translation>&amp;Ajouter des photos…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One row for each photograph chosen</source>
        <translation>Une ligne par photo choisie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Photographs to This &amp;Row…</source>
        <translation>Ajouter des photos à cette &amp;ligne…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>More shots of the selected solution, averaged with its others</source>
        <translation>D&apos;autres prises de vue de la solution sélectionnée, moyennées avec les précédentes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remo&amp;ve</source>
        <translation>Reti&amp;rer</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Find each photograph&apos;s own band</source>
        <translation>Chercher la bande propre à chaque photo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Off: every photograph is read along the sample pane&apos;s band</source>
        <translation>Décoché&#xa0;: chaque photo est lue le long de la bande du volet de l&apos;échantillon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sum linear light (undo the sRGB curve)</source>
        <translation>Sommer la lumière linéaire (annuler la courbe sRGB)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line through the origin</source>
        <translation>Droite passant par l&apos;origine</translation>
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
        <translation>Moyenne sur plus ou moins</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Analysis wavelength</source>
        <translation>Longueur d&apos;onde d&apos;analyse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the most concentrated standard&apos;s peak</source>
        <translation>le pic de l&apos;étalon le plus concentré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empty: the peak of the most concentrated standard.  A click on the spectra chart sets it.</source>
        <translation>Vide&#xa0;: le pic de l&apos;étalon le plus concentré. Un clic sur le graphique des spectres la fixe.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Average over ±</source>
        <translation>Moyenne sur ±</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+61"/>
        <source>Wavelength (nm)</source>
        <translation>Longueur d&apos;onde (nm)</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>“%1” is not a wavelength the series can be read at: type one from %2 to %3 nm, or leave the field empty for the most concentrated standard&apos;s peak.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une longueur d&apos;onde à laquelle lire la gamme&#xa0;: saisissez-en une de %2 à %3 nm, ou laissez le champ vide pour le pic de l&apos;étalon le plus concentré.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Absorbance spectra</source>
        <translation>Spectres d&apos;absorbance</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Calibration line</source>
        <translation>Droite d&apos;étalonnage</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fitted line</source>
        <extracomment>A legend entry of the calibration chart</extracomment>
        <translation>Droite ajustée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standards</source>
        <translation>Étalons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left out</source>
        <translation>Écartés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknowns</source>
        <translation>Inconnues</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The batch tool&apos;s lines</source>
        <translation>Droites de l&apos;outil de traitement par lots</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Empty for an unknown</source>
        <translation>Vide pour une inconnue</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>not measured</source>
        <translation>non mesurée</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 ± %2</source>
        <translation>%1 ± %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>measured</source>
        <translation>mesurée</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>“%1” is not a concentration: type a number of zero or more, such as %2, or leave it empty for an unknown.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une concentration&#xa0;: saisissez un nombre positif ou nul, comme %2, ou laissez vide pour une inconnue.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Select the row of the solution the photographs show first.</source>
        <translation>Sélectionnez d&apos;abord la ligne de la solution que montrent les photos.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Select the row to remove first.</source>
        <translation>Sélectionnez d&apos;abord la ligne à retirer.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Measure again: the photographs are read differently now.</source>
        <translation>Mesurez de nouveau&#xa0;: les photos sont maintenant lues autrement.</translation>
    </message>
    <message>
        <location filename="../windows/series_window_run.cpp" line="-175"/>
        <source>the band&apos;s ends, %1,%2 and %3,%4, do not both lie in it (%5 × %6 pixels)</source>
        <translation>les extrémités de la bande, (%1&#xa0;; %2) et (%3&#xa0;; %4), ne sont pas toutes deux dans la photo (%5 × %6 pixels)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its band&apos;s two ends are one point</source>
        <extracomment>Why a photograph was not read, after its name: &quot;• shot1.jpg: %1&quot;</extracomment>
        <translation>les deux extrémités de sa bande sont un même point</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>no bright strip stands out of it to find its band</source>
        <translation>aucune bande lumineuse n&apos;y ressort pour y trouver sa bande</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the band found does not fit in it at width %1</source>
        <translation>la bande trouvée n&apos;y tient pas avec une largeur de %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the lamp calibration cannot give its band wavelengths</source>
        <translation>l&apos;étalonnage par lampe ne peut pas donner de longueurs d&apos;onde à sa bande</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>series photograph %1</source>
        <extracomment>Names a band in &quot;smaller than the %3&apos;s band reaches&quot;; %1 is the photograph&apos;s file in quotes</extracomment>
        <translation>de la photo de gamme %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the band, %1 pixels wide, reaches past its edge</source>
        <translation>la bande, large de %1 pixels, dépasse de son bord</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is too large for the memory there is</source>
        <translation>elle est trop grande pour la mémoire disponible</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Add the solutions&apos; photographs with Add Photographs… first: one row for each solution, a concentration for each standard.</source>
        <translation>Ajoutez d&apos;abord les photos des solutions avec «&#xa0;Ajouter des photos…&#xa0;»&#xa0;: une ligne par solution, une concentration pour chaque étalon.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The row “%1” has no photograph: add its photographs to it or remove it.</source>
        <translation>La ligne «&#xa0;%1&#xa0;» n&apos;a aucune photo&#xa0;: ajoutez-y ses photos ou retirez-la.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1  Type the standards&apos; concentrations in the table.</source>
        <extracomment>%1 says why the standards give no line</extracomment>
        <translation>%1 Saisissez les concentrations des étalons dans le tableau.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load the reference photograph (the solvent alone) into the main window&apos;s reference pane and mark its band, then Measure.</source>
        <translation>Chargez la photo de référence (le solvant seul) dans le volet de la référence de la fenêtre principale et marquez sa bande, puis cliquez sur Mesurer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mark both ends of the reference band in the main window, then Measure.</source>
        <translation>Marquez les deux extrémités de la bande de la référence dans la fenêtre principale, puis cliquez sur Mesurer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mark both ends of the sample band in the main window (every photograph of the series is read along it), or tick “Find each photograph&apos;s own band”, then Measure.</source>
        <translation>Marquez les deux extrémités de la bande de l&apos;échantillon dans la fenêtre principale (chaque photo de la gamme est lue le long de celle-ci), ou cochez «&#xa0;Chercher la bande propre à chaque photo&#xa0;», puis cliquez sur Mesurer.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The band, %1 pixels wide, does not fit the reference photograph at its ends: make the width smaller or mark the band further from the edges.</source>
        <translation>La bande, large de %1 pixels, ne tient pas dans la photo de référence à ses extrémités&#xa0;: réduisez la largeur ou marquez la bande plus loin des bords.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>In the reference photograph %1: mark its band again.</source>
        <translation>Dans la photo de référence, %1&#xa0;: marquez de nouveau sa bande.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Reading the photographs…</source>
        <translation>Lecture des photos…</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1  (Measuring was cancelled: the rows are as they were.)</source>
        <extracomment>%1 is the summary shown before</extracomment>
        <translation>%1 (Mesure annulée&#xa0;: les lignes sont restées telles quelles.)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>• %1: %2</source>
        <translation>• %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>• %1: its photographs have bands of different lengths; photograph one solution through one set-up</source>
        <translation>• %1&#xa0;: ses photos ont des bandes de longueurs différentes&#xa0;; photographiez une même solution avec un même montage</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>These photographs could not be read, so their rows are not measured and are left out; every other row is measured:
%1</source>
        <translation>Ces photos n&apos;ont pas pu être lues&#xa0;: leurs lignes ne sont pas mesurées et sont écartées&#xa0;; toutes les autres lignes sont mesurées&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The photographs were read, with the notes below.</source>
        <translation>Les photos ont été lues, avec les remarques ci-dessous.</translation>
    </message>
</context>
<context>
    <name>SessionFile</name>
    <message>
        <location filename="../windows/session_file.cpp" line="+49"/>
        <source>Cannot save the session: the name of &quot;%1&quot; is not UTF-8, which a session file cannot hold.  Rename the file, load it again and save.</source>
        <translation>Impossible d&apos;enregistrer la session&#xa0;: le nom de «&#xa0;%1&#xa0;» n&apos;est pas en UTF-8, ce qu&apos;un fichier de session ne peut pas contenir. Renommez le fichier, chargez-le de nouveau et enregistrez.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Its &quot;%1&quot; is missing, so the file is damaged: save the session again.</source>
        <translation>L&apos;entrée «&#xa0;%1&#xa0;» est absente, le fichier est donc endommagé&#xa0;: enregistrez de nouveau la session.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+140"/>
        <source>Its &quot;%1&quot; should be an object, so the file is damaged: save the session again.</source>
        <translation>L&apos;entrée «&#xa0;%1&#xa0;» devrait être un objet, le fichier est donc endommagé&#xa0;: enregistrez de nouveau la session.</translation>
    </message>
    <message>
        <location line="-127"/>
        <source>Its &quot;%1&quot; should be true or false, so the file is damaged: save the session again.</source>
        <translation>L&apos;entrée «&#xa0;%1&#xa0;» devrait valoir true ou false, le fichier est donc endommagé&#xa0;: enregistrez de nouveau la session.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Its &quot;%1&quot; should be a number, so the file is damaged: save the session again.</source>
        <translation>L&apos;entrée «&#xa0;%1&#xa0;» devrait être un nombre, le fichier est donc endommagé&#xa0;: enregistrez de nouveau la session.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Its &quot;%1&quot; is too large, so the file is damaged: save the session again.</source>
        <translation>L&apos;entrée «&#xa0;%1&#xa0;» est trop grande, le fichier est donc endommagé&#xa0;: enregistrez de nouveau la session.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its &quot;%1&quot; is %2, below %3, so the file is damaged: save the session again.</source>
        <translation>L&apos;entrée «&#xa0;%1&#xa0;» vaut %2, moins que %3, le fichier est donc endommagé&#xa0;: enregistrez de nouveau la session.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its &quot;%1&quot; is %2, outside %3 to %4, so the file is damaged: save the session again.</source>
        <translation>L&apos;entrée «&#xa0;%1&#xa0;» vaut %2, hors de l&apos;intervalle de %3 à %4, le fichier est donc endommagé&#xa0;: enregistrez de nouveau la session.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Its &quot;%1&quot; is %2, not a whole number, so the file is damaged: save the session again.</source>
        <translation>L&apos;entrée «&#xa0;%1&#xa0;» vaut %2, qui n&apos;est pas un nombre entier, le fichier est donc endommagé&#xa0;: enregistrez de nouveau la session.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Its &quot;%1&quot; is &quot;%2&quot;, not one of %3, so the file is damaged: save the session again.</source>
        <translation>L&apos;entrée «&#xa0;%1&#xa0;» vaut «&#xa0;%2&#xa0;», qui n&apos;est pas l&apos;une des valeurs %3, le fichier est donc endommagé&#xa0;: enregistrez de nouveau la session.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Its &quot;%1&quot; should be a list, so the file is damaged: save the session again.</source>
        <translation>L&apos;entrée «&#xa0;%1&#xa0;» devrait être une liste, le fichier est donc endommagé&#xa0;: enregistrez de nouveau la session.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+67"/>
        <source>Its &quot;%1&quot; should be text, so the file is damaged: save the session again.</source>
        <translation>L&apos;entrée «&#xa0;%1&#xa0;» devrait être du texte, le fichier est donc endommagé&#xa0;: enregistrez de nouveau la session.</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Its &quot;%1&quot; is empty, so the file is damaged: save the session again.</source>
        <translation>L&apos;entrée «&#xa0;%1&#xa0;» est vide, le fichier est donc endommagé&#xa0;: enregistrez de nouveau la session.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Its lamp calibration cannot be used (%1): calibrate again and save the session again.</source>
        <extracomment>%1 says why the calibration cannot be used</extracomment>
        <translation>Son étalonnage par lampe est inutilisable (%1)&#xa0;: refaites l&apos;étalonnage puis enregistrez de nouveau la session.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>It is not a session file of this program.  Open a file saved with File ▸ Save Session.</source>
        <translation>Ce n&apos;est pas un fichier de session de ce programme. Ouvrez un fichier enregistré avec Fichier ▸ Enregistrer la session.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>It is not a session file: it does not read as JSON (%1 at byte %2).  Open a file saved with File ▸ Save Session.</source>
        <extracomment>%1 is the JSON reader&apos;s own message (in English), %2 a byte count</extracomment>
        <translation>Ce n&apos;est pas un fichier de session&#xa0;: il ne se lit pas comme du JSON (%1 à l&apos;octet %2). Ouvrez un fichier enregistré avec Fichier ▸ Enregistrer la session.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>It was saved by a newer version of the program (session version %1; this one reads up to %2): open it there, or update this program.</source>
        <translation>Il a été enregistré par une version plus récente du programme (version de session %1&#xa0;; celle-ci lit jusqu&apos;à la version %2)&#xa0;: ouvrez-le avec cette version-là, ou mettez ce programme à jour.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Its &quot;%1&quot; should be one character, so the file is damaged: save the session again.</source>
        <translation>L&apos;entrée «&#xa0;%1&#xa0;» devrait être un seul caractère, le fichier est donc endommagé&#xa0;: enregistrez de nouveau la session.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Its &quot;%1&quot; turns every picture type off, so the file is damaged: save the session again.</source>
        <translation>L&apos;entrée «&#xa0;%1&#xa0;» désactive tous les types d&apos;image, le fichier est donc endommagé&#xa0;: enregistrez de nouveau la session.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cannot write the session to &quot;%1&quot;: %2; the file there, if any, is unchanged.</source>
        <translation>Impossible d&apos;écrire la session dans «&#xa0;%1&#xa0;»&#xa0;: %2&#xa0;; le fichier déjà présent, s&apos;il y en a un, n&apos;est pas modifié.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot open &quot;%1&quot;.  %2</source>
        <extracomment>%1 is the file&apos;s name; %2 says why it cannot be opened, a sentence or two</extracomment>
        <translation>Impossible d&apos;ouvrir «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>It cannot be read: %1.</source>
        <translation>Il ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is not a regular file but a pipe, a device or a folder: open a file saved with File ▸ Save Session.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire mais un tube, un périphérique ou un dossier&#xa0;: ouvrez un fichier enregistré avec Fichier ▸ Enregistrer la session.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It is larger than a session file can be (1 MiB), so it is not one.  Open a file saved with File ▸ Save Session.</source>
        <translation>Il dépasse la taille maximale d&apos;un fichier de session (1 Mio)&#xa0;: ce n&apos;en est donc pas un. Ouvrez un fichier enregistré avec Fichier ▸ Enregistrer la session.</translation>
    </message>
    <message>
        <location filename="../windows/session_file.h" line="+28"/>
        <source>Vantrel Session (*.vantrel-session)</source>
        <extracomment>File dialog filter: keep the pattern in brackets</extracomment>
        <translation>Session Vantrel (*.vantrel-session)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../windows/main_window.cpp" line="+37"/>
        <source>JPG files (*.jpg)|*.JPG;*.jpg</source>
        <extracomment>File type filter: translate &quot;JPG files&quot; only; keep the patterns from the | on</extracomment>
        <translation>Fichiers JPG (*.jpg)|*.JPG;*.jpg</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load Sample (&amp;Left)</source>
        <translation>Charger l&apos;échantillon (à &amp;gauche)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Reference (&amp;Right)</source>
        <translation>Charger la référence (à &amp;droite)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the Ex&amp;ample Photographs</source>
        <translation>Ouvrir les photos d&apos;e&amp;xemple</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save Sessio&amp;n…</source>
        <translation>Enregistrer la &amp;session…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Open Session…</source>
        <translation>&amp;Ouvrir une session…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find the Band in the &amp;Sample</source>
        <translation>Trouver la bande dans l&apos;é&amp;chantillon</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find the Band in the R&amp;eference</source>
        <translation>Trouver la bande dans la &amp;référence</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Calibrate from Lamp Photograph…</source>
        <translation>É&amp;talonner avec une photo de lampe…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Dark Photograph…</source>
        <translation>Photo de &amp;noir…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&amp;oncentration Series…</source>
        <translation>Ga&amp;mme d&apos;étalonnage…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Setup</source>
        <translation>Configuration de l&apos;impression</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CS&amp;V File Export</source>
        <translation>Exporter un fichier CS&amp;V</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo Mark</source>
        <translation>&amp;Annuler le marquage</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Remove the Lamp Calibration</source>
        <translation>&amp;Retirer l&apos;étalonnage par lampe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove the Dar&amp;k Photograph</source>
        <translation>Retirer la photo de &amp;noir</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use the Reference&apos;s Band for the &amp;Sample</source>
        <translation>Utiliser la bande de la référence pour l&apos;é&amp;chantillon</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use the Sample&apos;s Band for the &amp;Reference</source>
        <translation>Utiliser la bande de l&apos;échantillon pour la ré&amp;férence</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sum &amp;Linear Light (Undo the sRGB Curve)</source>
        <extracomment>Menu item, a check mark beside it: add up the light itself, not the camera&apos;s gamma-encoded values</extracomment>
        <translation>Sommer la lumière &amp;linéaire (annuler la courbe sRGB)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Camera JPEGs are gamma-encoded: undone, the sums follow the light and absorbances follow Beer-Lambert.  Takes effect at the next plot.</source>
        <translation>Les JPEG des appareils photo sont encodés avec un gamma&#xa0;: une fois celui-ci annulé, les sommes suivent la lumière et les absorbances suivent la loi de Beer-Lambert. Prend effet au prochain tracé.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Actual Size (100 %)</source>
        <translation>&amp;Taille réelle (100&#xa0;%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Fit to Pane</source>
        <translation>A&amp;juster au volet</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Sample pane</source>
        <translation>Volet de l&apos;échantillon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference pane</source>
        <translation>Volet de la référence</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sample photograph</source>
        <translation>Photo de l&apos;échantillon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference photograph</source>
        <translation>Photo de la référence</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sample drive</source>
        <translation>Lecteur de l&apos;échantillon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample folders</source>
        <translation>Dossiers de l&apos;échantillon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample photographs</source>
        <translation>Photos de l&apos;échantillon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference drive</source>
        <translation>Lecteur de la référence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference folders</source>
        <translation>Dossiers de la référence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference photographs</source>
        <translation>Photos de la référence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plot font size</source>
        <translation>Taille de police du graphique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plot font size (points)</source>
        <translation>Taille de police du graphique (points)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increase spectrum width</source>
        <translation>Augmenter la largeur du spectre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrease spectrum width</source>
        <translation>Diminuer la largeur du spectre</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sample blue end wavelength (nm)</source>
        <extracomment>Screen reader names of the band&apos;s fields</extracomment>
        <translation>Échantillon, longueur d&apos;onde de l&apos;extrémité bleue (nm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sample blue end x (pixels)</source>
        <translation>Échantillon, x de l&apos;extrémité bleue (pixels)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample blue end y (pixels)</source>
        <translation>Échantillon, y de l&apos;extrémité bleue (pixels)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sample red end wavelength (nm)</source>
        <translation>Échantillon, longueur d&apos;onde de l&apos;extrémité rouge (nm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample red end x (pixels)</source>
        <translation>Échantillon, x de l&apos;extrémité rouge (pixels)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sample red end y (pixels)</source>
        <translation>Échantillon, y de l&apos;extrémité rouge (pixels)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spectrum width (pixels)</source>
        <translation>Largeur du spectre (pixels)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reference blue end wavelength (nm)</source>
        <translation>Référence, longueur d&apos;onde de l&apos;extrémité bleue (nm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference blue end x (pixels)</source>
        <translation>Référence, x de l&apos;extrémité bleue (pixels)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reference blue end y (pixels)</source>
        <translation>Référence, y de l&apos;extrémité bleue (pixels)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference red end wavelength (nm)</source>
        <translation>Référence, longueur d&apos;onde de l&apos;extrémité rouge (nm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reference red end x (pixels)</source>
        <translation>Référence, x de l&apos;extrémité rouge (pixels)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference red end y (pixels)</source>
        <translation>Référence, y de l&apos;extrémité rouge (pixels)</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>&lt; S a m p l e &lt;</source>
        <extracomment>Side name written one letter a line down a narrow strip: keep a space between letters, and the &lt; marks</extracomment>
        <translation>&lt; É c h a n t i l l o n &lt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&gt; R e f e r e n c e &gt;</source>
        <extracomment>Side name written one letter a line down a narrow strip: keep a space between letters, and the &gt; marks</extracomment>
        <translation>&gt; R é f é r e n c e &gt;</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Plot Trace Selection</source>
        <translation>Courbe à tracer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intensity (Sample)</source>
        <translation>Intensité (échantillon)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Intensity (Reference)</source>
        <translation>Intensité (référence)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intensity (Both)</source>
        <translation>Intensité (les deux)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transmittance</source>
        <translation>Transmittance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absorbance</source>
        <translation>Absorbance</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Abscissa Selection</source>
        <translation>Choix de l&apos;abscisse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pixel Number</source>
        <translation>Numéro de pixel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wavelength (nm)</source>
        <translation>Long. d&apos;onde (nm)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load Sample and Reference Images</source>
        <extracomment>Guide over the panes; the next step to take</extracomment>
        <translation>Chargez les photos de l&apos;échantillon et de la référence</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Make Plot Compute T Compute A</source>
        <extracomment>Button of fixed size, the text wrapped over three lines: Make Plot / Compute T (transmittance) / Compute A (absorbance)</extracomment>
        <translation>Tracer Calculer T Calculer A</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Generate Tab-delimited TXT File for Excel</source>
        <extracomment>Button of fixed size, the text wrapped over lines; Excel is the spreadsheet program</extracomment>
        <translation>Créer un fichier TXT à tabulations pour Excel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <extracomment>Button of fixed size, about 75 px wide</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit Chart</source>
        <extracomment>Button of fixed size, about 75 px wide</extracomment>
        <translation>Graphique…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The legend covers part of the plot: move or hide it with %1.</source>
        <extracomment>%1 is the Edit Chart button&apos;s text</extracomment>
        <translation>La légende cache une partie du graphique&#xa0;: déplacez-la ou masquez-la avec «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Input Image Formats</source>
        <translation>Formats d&apos;image</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Plot Font Size</source>
        <translation>Taille de police du graphique</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sample Spectrum Parameters</source>
        <translation>Paramètres du spectre de l&apos;échantillon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference Spectrum Parameters</source>
        <translation>Paramètres du spectre de la référence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spectrum Width (Pixels)</source>
        <translation>Largeur du spectre (pixels)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Blue Wavelength (nm)</source>
        <translation>λ côté bleu (nm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red Wavelength (nm)</source>
        <translation>λ côté rouge (nm)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>x (pixels)</source>
        <extracomment>Caption under a small field of about 60 px: the horizontal position in the photograph</extracomment>
        <translation>x (pixels)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>y (pixels)</source>
        <extracomment>Caption under a small field of about 60 px: the vertical position in the photograph</extracomment>
        <translation>y (pixels)</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Printing numbers not coded.<byte value="xd"/>Click the &quot;Generate Tab-delimited TXT&quot; button to send data to a spreadsheet.<byte value="xd"/>To print the plot, use the print function in the chart editor.</source>
        <translation>L&apos;impression des nombres n&apos;est pas programmée.<byte value="xd"/>Cliquez sur le bouton «&#xa0;Créer un fichier TXT à tabulations&#xa0;» pour envoyer les données vers un tableur.<byte value="xd"/>Pour imprimer le graphique, utilisez la fonction d&apos;impression de l&apos;éditeur de graphique.</translation>
    </message>
    <message>
        <location filename="../windows/main_window_fields.cpp" line="+152"/>
        <source>The lamp gives the sample band&apos;s ends %1 and %2 nm: mark the band from its blue end to its red end, between 200 and 999.9 nm, and apply again.</source>
        <translation>La lampe donne aux extrémités de la bande de l&apos;échantillon %1 et %2 nm&#xa0;: marquez la bande de son extrémité bleue à son extrémité rouge, entre 200 et 999,9 nm, puis appliquez de nouveau.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The lamp gives the reference band&apos;s ends %1 and %2 nm: mark the band from its blue end to its red end, between 200 and 999.9 nm, and apply again.</source>
        <translation>La lampe donne aux extrémités de la bande de la référence %1 et %2 nm&#xa0;: marquez la bande de son extrémité bleue à son extrémité rouge, entre 200 et 999,9 nm, puis appliquez de nouveau.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The lamp calibration cannot give the sample band its wavelengths: %1.  Mark the band within the lamp&apos;s band, or type its wavelengths.</source>
        <extracomment>%1 says what is wrong along the lamp&apos;s band</extracomment>
        <translation>L&apos;étalonnage par lampe ne peut pas donner ses longueurs d&apos;onde à la bande de l&apos;échantillon&#xa0;: %1. Marquez la bande à l&apos;intérieur de celle de la lampe, ou saisissez ses longueurs d&apos;onde.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The lamp calibration cannot give the reference band its wavelengths: %1.  Mark the band within the lamp&apos;s band, or type its wavelengths.</source>
        <translation>L&apos;étalonnage par lampe ne peut pas donner ses longueurs d&apos;onde à la bande de la référence&#xa0;: %1. Marquez la bande à l&apos;intérieur de celle de la lampe, ou saisissez ses longueurs d&apos;onde.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Lamp calibration in force (from %1): %2 fit, RMS residual %3 nm.  The bands&apos; wavelengths follow it until one is typed (Edit ▸ Remove the Lamp Calibration ends it).</source>
        <extracomment>Status line; %1 is the calibration file&apos;s name, %2 the fit&apos;s shape (curved or straight), %3 its RMS residual</extracomment>
        <translation>Étalonnage par lampe en vigueur (d&apos;après %1)&#xa0;: ajustement %2, résidu quadratique moyen %3 nm. Les longueurs d&apos;onde des bandes le suivent jusqu&apos;à ce que vous en saisissiez une (Édition ▸ Retirer l&apos;étalonnage par lampe y met fin).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lamp calibration in force: %1 fit, RMS residual %2 nm.  The bands&apos; wavelengths follow it until one is typed (Edit ▸ Remove the Lamp Calibration ends it).</source>
        <extracomment>Status line; %1 is the fit&apos;s shape (curved or straight), %2 its RMS residual</extracomment>
        <translation>Étalonnage par lampe en vigueur&#xa0;: ajustement %1, résidu quadratique moyen %2 nm. Les longueurs d&apos;onde des bandes le suivent jusqu&apos;à ce que vous en saisissiez une (Édition ▸ Retirer l&apos;étalonnage par lampe y met fin).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>curved</source>
        <extracomment>The shape of the wavelength fit, in &quot;Lamp calibration in force: %1 fit&quot;</extracomment>
        <translation>par une courbe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>straight</source>
        <translation>par une droite</translation>
    </message>
    <message>
        <location filename="../windows/main_window_images.cpp" line="+45"/>
        <source>BMP files (*.BMP)|*.BMP;*.bmp</source>
        <extracomment>File type filters: translate &quot;... files&quot; only; keep the patterns from the | on</extracomment>
        <translation>Fichiers BMP (*.BMP)|*.BMP;*.bmp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPG files (*.JPG)|*.JPG;*.jpg</source>
        <translation>Fichiers JPG (*.JPG)|*.JPG;*.jpg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG files (*.PNG)|*.PNG;*.png</source>
        <translation>Fichiers PNG (*.PNG)|*.PNG;*.png</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Click the band&apos;s blue and red ends.</source>
        <translation>Cliquez sur les extrémités bleue et rouge de la bande.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No photograph loaded.</source>
        <translation>Aucune photo chargée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2 by %3 pixels. %4</source>
        <translation>%1, %2 × %3 pixels. %4</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Dark photograph: %1 subtracted</source>
        <translation>Photo de noir soustraite&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Load Reference Image</source>
        <translation>Charger l&apos;image de référence</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Load Sample Image</source>
        <translation>Charger l&apos;image de l&apos;échantillon</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The example photographs are not installed with this copy of the program (they belong in share/vantrel/examples beside its bin folder).</source>
        <translation>Les photos d&apos;exemple ne sont pas installées avec cette copie du programme (leur place est dans share/vantrel/examples, à côté de son dossier bin).</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>At least one file type must be enabled. Defaulting to JPG.</source>
        <translation>Au moins un type de fichier doit être activé. JPG est choisi par défaut.</translation>
    </message>
    <message>
        <location filename="../windows/main_window_marking.cpp" line="+68"/>
        <source>Not showing spectrum location in image.  Current drawing parameters exceed image size.  Please retry setting spectrum location.</source>
        <translation>L&apos;emplacement du spectre n&apos;est pas affiché dans l&apos;image. Les paramètres de tracé actuels dépassent la taille de l&apos;image. Veuillez indiquer de nouveau l&apos;emplacement du spectre.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Sender was not an image.</source>
        <translation>L&apos;émetteur n&apos;était pas une image.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>sample</source>
        <extracomment>The pane&apos;s name, put into sentences such as &quot;Load a photograph into the %1 pane first.&quot;</extracomment>
        <translation>de l&apos;échantillon</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>reference</source>
        <translation>de la référence</translation>
    </message>
    <message>
        <location line="+67"/>
        <location line="+58"/>
        <source>Load a photograph into the %1 pane first.</source>
        <translation>Chargez d&apos;abord une photo dans le volet %1.</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Mark both ends of the %1 band first.</source>
        <translation>Marquez d&apos;abord les deux extrémités de la bande %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The %1 band&apos;s ends, %2,%3 and %4,%5, do not both lie in the %6 photograph (%7 × %8 pixels): mark the %6 band by hand.</source>
        <translation>Les extrémités de la bande %1, (%2&#xa0;; %3) et (%4&#xa0;; %5), ne sont pas toutes deux dans la photo %6 (%7 × %8 pixels)&#xa0;: marquez à la main la bande %6.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>No bright strip stands out of the %1 photograph: mark the band&apos;s ends by hand.</source>
        <translation>Aucune bande lumineuse ne ressort de la photo %1&#xa0;: marquez à la main les extrémités de la bande.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use This Band</source>
        <extracomment>Button in a question box</extracomment>
        <translation>Utiliser cette bande</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Use the band shown in the %1 pane: blue end at %2,%3, red end at %4,%5, %6 pixels wide?</source>
        <translation>Utiliser la bande affichée dans le volet %1&#xa0;: extrémité bleue en (%2&#xa0;; %3), extrémité rouge en (%4&#xa0;; %5), largeur %6 pixels&#xa0;?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>  Its ends take their wavelengths from the lamp calibration in force.</source>
        <extracomment>Follows the question &quot;Use the band shown...?&quot;; keep the two spaces in front</extracomment>
        <translation> Ses extrémités prennent leurs longueurs d&apos;onde dans l&apos;étalonnage par lampe en vigueur.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  Its ends keep the wavelengths in the fields, %1 and %2 nm, until you type the true ones or calibrate from a lamp photograph (File ▸ Calibrate from Lamp Photograph…).</source>
        <extracomment>Follows the question &quot;Use the band shown...?&quot;; keep the two spaces in front</extracomment>
        <translation> Ses extrémités gardent les longueurs d&apos;onde des champs, %1 et %2 nm, jusqu&apos;à ce que vous saisissiez les vraies ou que vous étalonniez avec une photo de lampe (Fichier ▸ Étalonner avec une photo de lampe…).</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>  The %1 pane&apos;s band runs from %2,%3 to %4,%5.</source>
        <extracomment>Follows the question &quot;Use the band shown...?&quot;; keep the two spaces in front</extracomment>
        <translation> La bande du volet %1 va de (%2&#xa0;; %3) à (%4&#xa0;; %5).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use the Reference&apos;s Band for the Sample</source>
        <translation>Utiliser la bande de la référence pour l&apos;échantillon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the Sample&apos;s Band for the Reference</source>
        <translation>Utiliser la bande de l&apos;échantillon pour la référence</translation>
    </message>
    <message>
        <location filename="../windows/main_window_plot.cpp" line="+89"/>
        <source>Text files (*.txt *.TXT);;All files (*)</source>
        <extracomment>File dialog filter: translate the names, keep the patterns in brackets</extracomment>
        <translation>Fichiers texte (*.txt *.TXT);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Appending new data to pre-existing file.</source>
        <translation>Ajout des nouvelles données au fichier existant.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>TXT tab-delimited output data reflect most recent plot.</source>
        <translation>Les données exportées en TXT à tabulations correspondent au dernier tracé.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Make a plot first: the CSV file holds the spectra of the last plot.</source>
        <translation>Tracez d&apos;abord un graphique&#xa0;: le fichier CSV contient les spectres du dernier tracé.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CSV files (*.csv *.CSV);;All files (*)</source>
        <extracomment>File dialog filter: keep the patterns in brackets</extracomment>
        <translation>Fichiers CSV (*.csv *.CSV);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cannot write the CSV file to &quot;%1&quot;: %2; the file there, if any, is unchanged.</source>
        <translation>Impossible d&apos;écrire le fichier CSV dans «&#xa0;%1&#xa0;»&#xa0;: %2&#xa0;; le fichier déjà présent, s&apos;il y en a un, n&apos;est pas modifié.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV file written: %1</source>
        <translation>Fichier CSV écrit&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../windows/main_window_session.cpp" line="+57"/>
        <source>Cannot save the session.  The field &quot;%1&quot; holds &quot;%2&quot;, not %3: correct it and save again.</source>
        <extracomment>%1 is a field&apos;s name, %2 its text, %3 what it should hold (&quot;a whole number from 0 to 10000&quot;)</extracomment>
        <translation>Impossible d&apos;enregistrer la session. Le champ «&#xa0;%1&#xa0;» contient «&#xa0;%2&#xa0;» et non %3&#xa0;: corrigez-le puis enregistrez de nouveau.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>a wavelength from %1 to %2 nm</source>
        <extracomment>What a field should hold, put into &quot;The field ... holds ..., not %3&quot;</extracomment>
        <translation>une longueur d&apos;onde de %1 à %2 nm</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>a wavelength at least %1 nm below the red end&apos;s</source>
        <translation>une longueur d&apos;onde inférieure d&apos;au moins %1 nm à celle de l&apos;extrémité rouge</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a whole number from 0 to %1</source>
        <translation>un nombre entier de 0 à %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>a whole number from %1 to %2</source>
        <translation>un nombre entier de %1 à %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot open &quot;%4&quot;.  The field &quot;%1&quot; holds &quot;%2&quot;, not %3: the file is damaged; save the session again.</source>
        <extracomment>%4 is the session file&apos;s name; %1 a field&apos;s name, %2 its text, %3 what it should hold</extracomment>
        <translation>Impossible d&apos;ouvrir «&#xa0;%4&#xa0;». Le champ «&#xa0;%1&#xa0;» contient «&#xa0;%2&#xa0;» et non %3&#xa0;: le fichier est endommagé&#xa0;; enregistrez de nouveau la session.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: &quot;%2&quot; is not there.</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: %2.</source>
        <extracomment>A line of a list: %1 is whose photograph, %2 why it did not load</extracomment>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sample</source>
        <translation>Échantillon</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dark photograph</source>
        <translation>Photo de noir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Series &quot;%1&quot;</source>
        <translation>Gamme «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The session is open without these photographs.  Put them back beside the session file, or load others in their place:
%1</source>
        <extracomment>%1 is the list of photographs, one a line</extracomment>
        <translation>La session est ouverte sans ces photos. Remettez-les à côté du fichier de session, ou chargez-en d&apos;autres à leur place&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <location filename="../windows/about_window.cpp" line="+33"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About This Program</source>
        <translation>À propos de ce programme</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Written by the Vantrel Spectrometer team</source>
        <extracomment>A line of the About window, in a place about 255 px wide</extracomment>
        <translation>Écrit par l&apos;équipe de Vantrel Spectrometer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vantrel Teaching Lab, Physics Department</source>
        <translation>Vantrel Teaching Lab, département de physique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright (c) 2026 the Vantrel authors</source>
        <translation>Copyright (c) 2026 les auteurs de Vantrel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distributed for educational purposes.</source>
        <translation>Distribué à des fins pédagogiques.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <location filename="../windows/point_meaning_dialog.cpp" line="+10"/>
        <source>Clicked Point Is</source>
        <translation>Le point cliqué est</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Blue End of Spectrum</source>
        <extracomment>Buttons of fixed size (about 90 px wide), the text wrapped over two lines</extracomment>
        <translation>Extrémité &amp;bleue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Red End of Spectrum</source>
        <translation>Extrémité &amp;rouge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neither Cancel</source>
        <extracomment>Button: the click meant neither end; wrapped over two lines as &quot;Neither / Cancel&quot;</extracomment>
        <translation>Aucune Annuler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Point Click Meaning</source>
        <translation>Signification du clic</translation>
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
        <translation>r                      v                     b</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Pointer x (pixels)</source>
        <translation>Pointeur x (pixels)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pointer y (pixels)</source>
        <translation>Pointeur y (pixels)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
</context>
</TS>
