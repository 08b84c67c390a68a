// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a control shows fits the room the control gives it, in each
// language the program is translated into: the layout places many controls
// at fixed sizes, and a translation is often longer than the English.
#include "chart/chart_adapter.h"
#include "core/translatable.h"
#include "support/scripted_prompts.h"
#include "widgets/controls.h"
#include "windows/calibration_window.h"
#include "windows/chart_editor.h"
#include "windows/program_windows.h"
#include "windows/series_window.h"
#include "windows/translations.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The text as drawn: "&&" is an ampersand, a single "&" marks the mnemonic.
QString drawnText(QString text)
{
    text.replace(QLatin1String("&&"), QString(QChar(0x1)));
    text.remove(QLatin1Char('&'));
    return text.replace(QChar(0x1), QLatin1Char('&'));
}

int widestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// How much room a control's text needs and has, in pixels; wrapped text
// counts as too wide when a word overruns a line or the lines overrun the
// control's height.
struct Room {
    int needed = 0;
    int given = 0;
};

Room wrappedRoom(const QFontMetrics& metrics, const QRect& area, int alignment, const QString& text)
{
    const QRect used = metrics.boundingRect(area, alignment | Qt::TextWordWrap, text);
    // A text taller than its room is as cut off as a wider one: count the
    // lines that do not show as width missing.
    if (used.height() > area.height() && used.width() <= area.width())
        return {area.width() + used.height() - area.height(), area.width()};
    return {used.width(), area.width()};
}

// The style's description of a button with its own text, for the room the
// style gives that text.
QStyleOptionButton optionOf(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return option;
}

std::optional<Room> roomOf(QWidget* w)
{
    const QFontMetrics metrics(w->font());
    QStyle* style = w->style();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty() || Qt::mightBeRichText(label->text()))
            return std::nullopt;
        const QRect area = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                          -label->margin());
        const QString text = label->buddy() ? drawnText(label->text()) : label->text();
        if (label->wordWrap())
            return wrappedRoom(metrics, area, int(label->alignment()), text);
        return Room{widestLine(metrics, text), area.width()};
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        if (button->text().isEmpty())
            return std::nullopt;
        const QStyleOptionButton option = optionOf(button);
        const QRect area = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        if (qobject_cast<WrapButton*>(button))
            return wrappedRoom(metrics, area, Qt::AlignCenter | Qt::TextShowMnemonic, button->text());
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        return Room{metrics.horizontalAdvance(drawnText(button->text())) + icon, area.width()};
    }
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        auto* button = static_cast<QAbstractButton*>(w);
        const QStyleOptionButton option = optionOf(button);
        const auto element =
            qobject_cast<QCheckBox*>(w) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
        return Room{metrics.horizontalAdvance(drawnText(button->text())),
                    style->subElementRect(element, &option, button).width()};
    }
    if (auto* box = qobject_cast<QGroupBox*>(w)) {
        if (box->title().isEmpty())
            return std::nullopt;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.textAlignment = box->alignment();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (box->isFlat())
            option.features |= QStyleOptionFrame::Flat;
        // The style sizes the title's place to the text: it may not run past
        // the box's right edge.
        const QRect title = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        return Room{title.right() + 1, box->width()};
    }
    return std::nullopt;
}

QString nameOf(QWidget* w)
{
    QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    const QString title = w->window()->windowTitle();
    return (title.isEmpty() ? w->window()->objectName() : title) + QStringLiteral(" \u25b8 ") + name;
}

// Every visible label, button, check box, radio button and group box of a
// window whose text is wider than its room.
QStringList misfits(QWidget* window, const QString& language)
{
    QStringList found;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(window))
            continue;
        const std::optional<Room> room = roomOf(w);
        if (room && room->needed > room->given) {
            const auto* text = w->property("text").isValid() ? "text" : "title";
            found << QStringLiteral("%1 [%2] \"%3\" needs %4 px, has %5 px")
                         .arg(nameOf(w), language, w->property(text).toString())
                         .arg(room->needed)
                         .arg(room->given);
        }
    }
    return found;
}

void showAndSettle(QWidget& window)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
}

QImage stripes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, 40));
    return image;
}

class TranslationFit : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        const QString language = QString::fromLatin1(GetParam());
        // English is the source text: no translation is installed.
        if (language != QLatin1String("en")) {
            translator_ = std::make_unique<QTranslator>();
            ASSERT_TRUE(translator_->load(embeddedTranslation(language))) << GetParam();
            QCoreApplication::installTranslator(translator_.get());
        }
    }

    void TearDown() override
    {
        if (translator_)
            QCoreApplication::removeTranslator(translator_.get());
    }

    std::unique_ptr<QTranslator> translator_;
};

TEST_P(TranslationFit, EveryControlTextFitsItsRoom)
{
    const QString language = QString::fromLatin1(GetParam());
    ScriptedPrompts prompts;
    ProgramWindows windows{prompts};
    TForm1& form = windows.form1;
    showAndSettle(form);
    // With both photographs loaded, the plot's controls show too.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString sample = folder.filePath(QStringLiteral("sample.png"));
    const QString reference = folder.filePath(QStringLiteral("reference.png"));
    ASSERT_TRUE(stripes(120, 60).save(sample));
    ASSERT_TRUE(stripes(120, 60).save(reference));
    form.openPhotographs({sample, reference});
    ASSERT_TRUE(form.findChild<QWidget*>(QStringLiteral("Button1"))->isVisible());

    form.findChild<QAction*>(QStringLiteral("calibrateFromLamp"))->trigger();
    form.findChild<QAction*>(QStringLiteral("concentrationSeries"))->trigger();
    ASSERT_NE(form.calibrationWindow(), nullptr);
    ASSERT_NE(form.seriesWindow(), nullptr);
    ChartEditor editor(*form.findChild<ChartAdapter*>(QStringLiteral("Chart1")), prompts, &form);

    QStringList found;
    for (QWidget* window : std::initializer_list<QWidget*>{&form, &windows.form2, &windows.form3, &windows.ptInfo,
                                                           form.calibrationWindow(), form.seriesWindow(), &editor}) {
        showAndSettle(*window);
        found << misfits(window, language);
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFit, ::testing::Values("en", "de", "es", "fr"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The translations are embedded and found for the user's languages, in the
// user's order of preference; a language without one leaves the English.
TEST(ProgramTranslation, LoadsTheFirstOfTheUsersLanguagesItHas)
{
    struct Case {
        const char* locale;
        bool found;
    };
    const Case cases[] = {{"de_DE", true}, {"fr_CA", true}, {"es", true}, {"it_IT", false}, {"en_GB", false}};
    for (const Case& c : cases) {
        QTranslator translator;
        EXPECT_EQ(loadProgramTranslation(translator, QLocale(QString::fromLatin1(c.locale))), c.found) << c.locale;
        if (c.found) {
            EXPECT_EQ(translator.filePath(),
                      embeddedTranslation(QString::fromLatin1(c.locale).left(2)))
                << c.locale;
        }
    }
}

// Answers for one context only, so the test sees which texts went through it.
class PlotTranslator final : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QLatin1String(context) != QLatin1String("Plot"))
            return {};
        return QStringLiteral("»%1«").arg(QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }
};

// The core's templates reach the application's translators once the window
// has installed them, and are filled after translation.
TEST(ProgramTranslation, CoreMessagesGoThroughTheInstalledTranslators)
{
    PlotTranslator plot;
    QCoreApplication::installTranslator(&plot);
    const TextTemplate text = VANTREL_TEXT("Plot", "Maximum and minimum wavelengths must be different.");
    EXPECT_EQ(filled(text), text.english) << "before the hook";
    installTranslations(QLocale::c());
    EXPECT_EQ(filled(text), "»Maximum and minimum wavelengths must be different.«");
    EXPECT_EQ(filled(VANTREL_TEXT("Series", "%1: %2"), {"a", "b"}), "a: b") << "another context";
    setTranslationHook(nullptr);
    QCoreApplication::removeTranslator(&plot);
}

}  // namespace
