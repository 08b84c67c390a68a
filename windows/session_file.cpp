// SPDX-License-Identifier: GPL-3.0-or-later
#include "session_file.h"

#include "core/limits.h"
#include "export/text_file.h"
#include "widgets/native_names.h"
#include "windows/whole_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>
#include <cstring>

namespace {

// The context of the session file's messages for translators.
struct SessionFile {
    // Gives the struct a static tr(), which the free functions here use without being part of a
    // QObject.
    Q_DECLARE_TR_FUNCTIONS(SessionFile)
};

// The keys of a pane's fields, by SpecInput slot.
constexpr const char* kFieldKeys[6] = {"blueWavelength", "redWavelength", "blueX", "blueY", "redX", "redY"};
// In the order of Trace, of Abscissa and of the type boxes.
constexpr const char* kTraceNames[] = {"sample", "reference", "both", "transmittance", "absorbance"};
// sessionText picks a name by the enum's value and Reader::choice turns it back into the index.
// Renaming an entry would make files that hold the old name unreadable.
constexpr const char* kAbscissaNames[] = {"pixel", "wavelength"};
constexpr const char* kTypeNames[] = {"bmp", "jpg", "png"};
// The font sizes readSessionText accepts, both ends included.
constexpr int kSmallestFont = 4;
constexpr int kLargestFont = 36;

QString latin(const char* text)
{
    return QString::fromLatin1(text);
}

// ---- writing

QJsonValue storedName(const QDir& folder, const QString& path)
{
    // No photograph is written as null, which photographOf turns back into an empty path.
    if (path.isEmpty())
        return QJsonValue::Null;
    // A byte of the name that is not UTF-8 has no place in JSON text.
    if (!path.isValidUtf16())
        throw SessionError(SessionFile::tr("Cannot save the session: the name of \"%1\" is not UTF-8, which a session "
                                           "file cannot hold.  Rename the file, load it again and save.")
                               .arg(shownName(path))
                               .toStdString());
    // Relative to the session's folder and with forward slashes, so the session and its
    // photographs can be moved together. From /data/run, /data/run/img/a.jpg becomes img/a.jpg and
    // /data/b.jpg becomes ../b.jpg.
    return QDir::fromNativeSeparators(folder.relativeFilePath(path));
}

// The fields are stored as the text they hold, not as numbers, so an empty or half-typed one comes
// back as it was. The pane may have no more fields than kFieldKeys has names.
QJsonObject paneObject(const SessionPane& pane, const QDir& folder)
{
    QJsonObject o;
    o.insert(QStringLiteral("photograph"), storedName(folder, pane.photograph));
    for (std::size_t i = 0; i < pane.fields.size(); ++i)
        o.insert(latin(kFieldKeys[i]), pane.fields[i]);
    return o;
}

// An absent value is written as null and not left out, because Reader takes a missing key for
// damage.
QJsonValue optionalNumber(const std::optional<double>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// The list keeps the order of the rows. A photograph whose name cannot be stored throws through
// here, so no part of the session is written.
QJsonObject seriesObject(const SeriesState& series, const QDir& folder)
{
    QJsonArray entries;
    for (const SeriesEntry& entry : series.entries) {
        QJsonArray photographs;
        for (const QString& photograph : entry.photographs)
            photographs.append(storedName(folder, photograph));
        QJsonObject o;
        o.insert(QStringLiteral("name"), entry.name);
        o.insert(QStringLiteral("photographs"), photographs);
        o.insert(QStringLiteral("concentration"), optionalNumber(entry.concentration));
        o.insert(QStringLiteral("inFit"), entry.inFit);
        entries.append(o);
    }
    QJsonObject o;
    o.insert(QStringLiteral("entries"), entries);
    o.insert(QStringLiteral("atNm"), optionalNumber(series.atNm));
    o.insert(QStringLiteral("averageNm"), series.averageNm);
    o.insert(QStringLiteral("throughOrigin"), series.throughOrigin);
    o.insert(QStringLiteral("ownBands"), series.ownBands);
    o.insert(QStringLiteral("linearLight"), series.linearLight);
    return o;
}

// ---- reading

// `sentence` names the value at fault and says what is wrong with it.
[[noreturn]] void damaged(const QString& sentence)
{
    throw SessionError(sentence.toStdString());
}

// One JSON object of the file and where it stands in it ("sample"), so that
// each fault names the value at fault ("sample.blueX").
class Reader {
public:
    // `where` is empty for the file's outermost object, whose keys are then named without a dot in
    // front.
    Reader(const QJsonObject& object, QString where) : object_(object), where_(std::move(where)) {}

    QString at(const char* key) const { return where_.isEmpty() ? latin(key) : where_ + QLatin1Char('.') + latin(key); }

    // Every other reading method goes through here, so a missing key is refused in one place. Null
    // counts as present; whether it is allowed is for the caller to say.
    QJsonValue value(const char* key) const
    {
        const QJsonValue v = object_.value(latin(key));
        if (v.isUndefined())
            damaged(SessionFile::tr("Its \"%1\" is missing, so the file is damaged: save the session again.")
                        .arg(at(key)));
        return v;
    }

    // The new Reader holds its own copy of the object and its full place, so it does not depend on
    // this one staying alive.
    Reader object(const char* key) const
    {
        const QJsonValue v = value(key);
        if (!v.isObject())
            damaged(SessionFile::tr("Its \"%1\" should be an object, so the file is damaged: save the session again.")
                        .arg(at(key)));
        return Reader(v.toObject(), at(key));
    }

    // Throws for a missing key, as value does; only a null that is written out gives true.
    bool isNull(const char* key) const { return value(key).isNull(); }

    QString text(const char* key) const { return textOf(value(key), at(key)); }

    // The type is tested first because toBool quietly gives false for anything else: a 1 or a
    // "true" in quotes is refused.
    bool flag(const char* key) const
    {
        const QJsonValue v = value(key);
        if (!v.isBool())
            damaged(SessionFile::tr("Its \"%1\" should be true or false, so the file is damaged: save the session again.")
                        .arg(at(key)));
        return v.toBool();
    }

    // Both limits are allowed values. HUGE_VAL as the highest means no upper limit, and the
    // message then names only the lower one.
    double number(const char* key, double lowest, double highest) const
    {
        const QJsonValue v = value(key);
        if (!v.isDouble())
            damaged(SessionFile::tr("Its \"%1\" should be a number, so the file is damaged: save the session again.")
                        .arg(at(key)));
        const double n = v.toDouble();
        // Tested before the range, since infinity would pass a highest that is itself infinite.
        if (!std::isfinite(n))
            damaged(SessionFile::tr("Its \"%1\" is too large, so the file is damaged: save the session again.")
                        .arg(at(key)));
        if (std::isinf(highest) && n < lowest)
            damaged(SessionFile::tr("Its \"%1\" is %2, below %3, so the file is damaged: save the session again.")
                        .arg(at(key)).arg(n).arg(lowest));
        if (!(n >= lowest && n <= highest))
            damaged(SessionFile::tr("Its \"%1\" is %2, outside %3 to %4, so the file is damaged: save the session again.")
                        .arg(at(key)).arg(n).arg(lowest).arg(highest));
        return n;
    }

    // Null means no value; anything else has to be a number within the limits.
    std::optional<double> optionalNumber(const char* key, double lowest, double highest) const
    {
        if (isNull(key))
            return std::nullopt;
        return number(key, lowest, highest);
    }

    // Gives a double, so a number too large for an int can still be compared; 12.0 passes and 12.5
    // is refused.
    double wholeNumber(const char* key, double lowest, double highest) const
    {
        const double n = number(key, lowest, highest);
        if (n != std::floor(n))
            damaged(SessionFile::tr("Its \"%1\" is %2, not a whole number, so the file is damaged: save the session again.")
                        .arg(at(key)).arg(n));
        return n;
    }

    // Both limits are ints and already enforced, so the conversion cannot overflow.
    int whole(const char* key, int lowest, int highest) const { return int(wholeNumber(key, lowest, highest)); }

    // The index of the name it holds in `names`.
    template <std::size_t N>
    int choice(const char* key, const char* const (&names)[N]) const
    {
        // The name must match exactly, capitals included. The index returned lies within the list,
        // which is what lets callers cast it to an enum; an unknown name ends in damaged, which
        // does not return.
        const QString name = text(key);
        for (std::size_t i = 0; i < N; ++i)
            if (name == latin(names[i]))
                return int(i);
        QStringList known;
        for (const char* n : names)
            known << latin(n);
        damaged(SessionFile::tr("Its \"%1\" is \"%2\", not one of %3, so the file is damaged: save the session again.")
                        .arg(at(key)).arg(name, known.join(QStringLiteral(", "))));
    }

    // Checks only that it is a list; the caller has to check each element.
    QJsonArray array(const char* key) const
    {
        const QJsonValue v = value(key);
        if (!v.isArray())
            damaged(SessionFile::tr("Its \"%1\" should be a list, so the file is damaged: save the session again.")
                        .arg(at(key)));
        return v.toArray();
    }

    // Takes a bare value and its place, so elements of a list, which have no key, can be checked
    // too, as in "series.entries[0].photographs[1]".
    static QString textOf(const QJsonValue& v, const QString& where)
    {
        if (!v.isString())
            damaged(SessionFile::tr("Its \"%1\" should be text, so the file is damaged: save the session again.")
                        .arg(where));
        return v.toString();
    }

private:
    QJsonObject object_;
    QString where_;
};

// Undoes storedName: null gives an empty path, a relative name is resolved against the session's
// folder and an absolute one is kept. With /data/run, ../b.jpg becomes /data/b.jpg. Whether the
// photograph exists is not looked at here.
QString photographOf(const QJsonValue& v, const QString& where, const QDir& folder)
{
    if (v.isNull())
        return {};
    const QString stored = Reader::textOf(v, where);
    // Refused because an empty name, resolved against the folder, would give the folder itself.
    if (stored.isEmpty())
        damaged(SessionFile::tr("Its \"%1\" is empty, so the file is damaged: save the session again.")
                        .arg(where));
    return QDir::cleanPath(folder.absoluteFilePath(stored));
}

// Restores the fields as plain text; that they are numbers is not checked here.
SessionPane readPane(const Reader& r, const QDir& folder)
{
    SessionPane pane;
    pane.photograph = photographOf(r.value("photograph"), r.at("photograph"), folder);
    for (std::size_t i = 0; i < pane.fields.size(); ++i)
        pane.fields[i] = r.text(kFieldKeys[i]);
    return pane;
}

// Null means no lamp. The calibration stands in the session as its whole text, so no separate
// calibration file is needed to open it.
std::optional<SessionLamp> readLamp(const Reader& top)
{
    if (top.isNull("lamp"))
        return std::nullopt;
    const Reader r = top.object("lamp");
    SessionLamp lamp;
    try {
        // A CalibrationError becomes a SessionError, the one kind readSessionFile catches and puts
        // the file's name to. Faults found by the Reader are of that kind already and pass
        // through.
        lamp.band = readCalibrationFile(r.text("calibration").toStdString());
    } catch (const CalibrationError& error) {
        throw SessionError(
            //: %1 says why the calibration cannot be used
            SessionFile::tr("Its lamp calibration cannot be used (%1): calibrate again and save the session again.")
                .arg(QString::fromStdString(error.what()))
                .toStdString());
    }
    lamp.from = r.text("from");
    lamp.sample = r.flag("sample");
    lamp.reference = r.flag("reference");
    return lamp;
}

// Reads what seriesObject wrote, keeping the order of the rows. The first fault throws, so a
// caller does not get a series with some rows lost.
SeriesState readSeries(const Reader& r, const QDir& folder)
{
    SeriesState series;
    const QJsonArray entries = r.array("entries");
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // Counted from zero: the third row is named "series.entries[2]" in a message.
        const QString where = r.at("entries") + QStringLiteral("[%1]").arg(i);
        if (!entries[i].isObject())
            damaged(SessionFile::tr("Its \"%1\" should be an object, so the file is damaged: save the session again.")
                        .arg(where));
        const Reader e(entries[i].toObject(), where);
        SeriesEntry entry;
        entry.name = e.text("name");
        const QJsonArray photographs = e.array("photographs");
        for (qsizetype j = 0; j < photographs.size(); ++j) {
            const QString at = e.at("photographs") + QStringLiteral("[%1]").arg(j);
            // photographOf would accept null as no photograph, which suits a pane; in a row's list
            // it would leave an empty path, so it is refused first.
            if (photographs[j].isNull())
                damaged(SessionFile::tr("Its \"%1\" should be text, so the file is damaged: save the session again.")
                            .arg(at));
            entry.photographs << photographOf(photographs[j], at, folder);
        }
        // Null marks a solution of unknown concentration; a number must be zero or more.
        entry.concentration = e.optionalNumber("concentration", 0.0, HUGE_VAL);
        entry.inFit = e.flag("inFit");
        series.entries.push_back(std::move(entry));
    }
    // Null leaves the wavelength to be found when the series is analysed.
    series.atNm = r.optionalNumber("atNm", kShortestWavelength, kLongestWavelength);
    series.averageNm = r.number("averageNm", 0.0, kWidestAverageNm);
    series.throughOrigin = r.flag("throughOrigin");
    series.ownBands = r.flag("ownBands");
    series.linearLight = r.flag("linearLight");
    return series;
}

QString notASession()
{
    return SessionFile::tr("It is not a session file of this program.  Open a file saved with File \u25b8 Save Session.");
}

}  // namespace

// Gives the text that readSessionText takes back; a key added or renamed here has to change there
// too. `folder` must be the one the file will lie in, as the photographs' names are made relative
// to it. Throws SessionError when a name cannot be stored.
QByteArray sessionText(const Session& session, const QString& folder)
{
    const QDir dir(folder);
    QJsonObject chart;
    chart.insert(QStringLiteral("trace"), latin(kTraceNames[static_cast<int>(session.trace)]));
    chart.insert(QStringLiteral("abscissa"), latin(kAbscissaNames[static_cast<int>(session.abscissa)]));
    QJsonObject types;
    for (std::size_t i = 0; i < session.types.size(); ++i)
        types.insert(latin(kTypeNames[i]), session.types[i]);
    chart.insert(QStringLiteral("types"), types);
    chart.insert(QStringLiteral("fontSize"), session.fontSize);
    chart.insert(QStringLiteral("linearLight"), session.linearLight);

    // Written as null when there is no lamp, since readLamp needs the key to be there.
    QJsonValue lamp = QJsonValue::Null;
    if (session.lamp) {
        QJsonObject o;
        // The calibration is embedded as text, in the form readCalibrationFile reads back.
        o.insert(QStringLiteral("calibration"),
                 QString::fromStdString(calibrationFileText(session.lamp->band, session.lamp->band.lines)));
        o.insert(QStringLiteral("from"), session.lamp->from);
        o.insert(QStringLiteral("sample"), session.lamp->sample);
        o.insert(QStringLiteral("reference"), session.lamp->reference);
        lamp = o;
    }

    // QJsonObject sorts its keys, so the order of these inserts does not show in the file.
    QJsonObject top;
    top.insert(QStringLiteral("format"), latin(kSessionFormat));
    // A program refuses a version above its own, so raising this number keeps older programs from
    // opening the file.
    top.insert(QStringLiteral("version"), kSessionVersion);
    top.insert(QStringLiteral("sample"), paneObject(session.sample, dir));
    top.insert(QStringLiteral("reference"), paneObject(session.reference, dir));
    top.insert(QStringLiteral("width"), session.width);
    top.insert(QStringLiteral("decimalPoint"), session.decimalPoint);
    top.insert(QStringLiteral("lamp"), lamp);
    top.insert(QStringLiteral("chart"), chart);
    top.insert(QStringLiteral("series"), seriesObject(session.series, dir));
    top.insert(QStringLiteral("dark"), storedName(dir, session.dark));
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

// Goes from the general to the particular: JSON, format, version, then the values. A newer file is
// thus reported as newer, before a changed key in it could pass for damage. The result is a
// complete session or a SessionError.
Session readSessionText(const QByteArray& text, const QString& folder)
{
    QJsonParseError parsing;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parsing);
    if (parsing.error != QJsonParseError::NoError)
        //: %1 is the JSON reader's own message (in English), %2 a byte count
        throw SessionError(SessionFile::tr("It is not a session file: it does not read as JSON (%1 at byte %2).  Open a "
                                           "file saved with File \u25b8 Save Session.")
                               .arg(parsing.errorString())
                               .arg(parsing.offset)
                               .toStdString());
    // A missing "format" reads as undefined, which equals no text, so it is refused like a wrong
    // one.
    if (!document.isObject() || document.object().value(QStringLiteral("format")) != latin(kSessionFormat))
        throw SessionError(notASession().toStdString());
    const Reader top(document.object(), QString());
    // Any later version is a newer program's, however large its number.
    const double version = top.wholeNumber("version", 1, HUGE_VAL);
    // Compared as a double: a version of 3000000000 would not fit in an int.
    if (version > kSessionVersion)
        throw SessionError(SessionFile::tr("It was saved by a newer version of the program (session version %1; this one "
                                           "reads up to %2): open it there, or update this program.")
                               .arg(QString::number(version, 'f', 0))
                               .arg(kSessionVersion)
                               .toStdString());

    const QDir dir(folder);
    Session session;
    session.sample = readPane(top.object("sample"), dir);
    session.reference = readPane(top.object("reference"), dir);
    session.width = top.text("width");
    session.decimalPoint = top.text("decimalPoint");
    // Empty text fails this too, so whoever uses the decimal point may count on having one
    // character.
    if (session.decimalPoint.size() != 1)
        damaged(SessionFile::tr("Its \"%1\" should be one character, so the file is damaged: save the session again.")
                        .arg(top.at("decimalPoint")));
    session.lamp = readLamp(top);

    const Reader chart = top.object("chart");
    // The cast holds because choice returns an index into a list kept in the enum's order.
    session.trace = static_cast<Trace>(chart.choice("trace", kTraceNames));
    session.abscissa = static_cast<Abscissa>(chart.choice("abscissa", kAbscissaNames));
    const Reader types = chart.object("types");
    for (std::size_t i = 0; i < session.types.size(); ++i)
        session.types[i] = types.flag(kTypeNames[i]);
    // The empty braces make an array of three false values, so this catches a file with every type
    // turned off.
    if (session.types == std::array<bool, 3>{})
        damaged(SessionFile::tr("Its \"%1\" turns every picture type off, so the file is damaged: save the session again.")
                        .arg(chart.at("types")));
    session.fontSize = chart.whole("fontSize", kSmallestFont, kLargestFont);
    session.linearLight = chart.flag("linearLight");
    session.series = readSeries(top.object("series"), dir);
    // Files saved before a dark photograph could be kept have no such key.
    if (document.object().contains(QStringLiteral("dark")))
        session.dark = photographOf(top.value("dark"), top.at("dark"), dir);
    return session;
}

// The whole text is made before the file is touched, so a name that cannot be stored throws and
// leaves the file there as it was. The folder is the file's own, which readSessionFile uses again
// to find the photographs.
void writeSessionFile(const QString& path, const Session& session)
{
    const QByteArray text = sessionText(session, QFileInfo(path).absolutePath());
    writeWholeFile(toNativeName(path), text.toStdString(), shownName(path),
                   SessionFile::tr("Cannot write the session to \"%1\": %2; the file there, if any, is unchanged."));
}

// Any refusal, from the disk or from the contents, leaves as one SessionError that begins with the
// file's name.
Session readSessionFile(const QString& path)
{
    //: %1 is the file's name; %2 says why it cannot be opened, a sentence or two
    const auto refuse = [&path](const QString& why) {
        throw SessionError(SessionFile::tr("Cannot open \"%1\".  %2").arg(shownName(path), why).toStdString());
    };
    // The size limit goes along with the name, and a larger file comes back with the fault
    // tooLarge.
    const TextFile file = readTextFile(toNativeName(path).toStdString(), std::size_t(kLargestSessionBytes));
    switch (file.fault) {
    case TextFile::Fault::none:
        break;
    case TextFile::Fault::unreadable:
        // file.error is a system error number; strerror gives its text in the local encoding,
        // hence fromLocal8Bit. refuse throws, so the break after it is not reached.
        refuse(SessionFile::tr("It cannot be read: %1.").arg(QString::fromLocal8Bit(std::strerror(file.error))));
        break;
    case TextFile::Fault::notRegular:
        refuse(SessionFile::tr("It is not a regular file but a pipe, a device or a folder: open a file saved with "
                               "File \u25b8 Save Session."));
        break;
    case TextFile::Fault::tooLarge:
        refuse(SessionFile::tr("It is larger than a session file can be (1 MiB), so it is not one.  Open a file saved "
                               "with File \u25b8 Save Session."));
        break;
    }
    try {
        return readSessionText(QByteArray::fromStdString(file.text), QFileInfo(path).absolutePath());
    } catch (const SessionError& error) {
        // Puts the file's name in front of the reason, giving for instance: Cannot open "a.json".
        // Its "sample.blueX" is missing. Thrown from inside the handler, it goes straight to the
        // caller.
        refuse(QString::fromStdString(error.what()));
    }
    // Not reached: the try returns a session or throws, and refuse throws as well.
    return {};
}
