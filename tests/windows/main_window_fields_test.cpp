// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scripted_prompts.h"
#include "widgets/controls.h"
#include "windows/program_windows.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <tuple>

namespace {

// Searches the whole widget tree by object name. A wrong name gives null, which the callers
// dereference at once, so a renamed field crashes its test instead of failing a check.
EntryField* field(const QWidget& window, const char* name)
{
    return window.findChild<EntryField*>(QString::fromLatin1(name));
}

// Types a text into a field and leaves it, as tabbing out would.
void typeAndLeave(EntryField* f, const QString& text)
{
    f->setText(text);
    // The signal is emitted by hand, so the check runs without the window being shown or having
    // the focus. Setting the text alone runs no check, which the read-back test relies on.
    emit f->exited();
}

// The prompts are declared before the windows because the windows are built on a reference to them
// and must be destroyed first. The default locale belongs to the whole process: the tests need a
// decimal point whatever the machine's settings, and the destructor puts the system's locale back.
class FieldTest : public ::testing::Test {
protected:
    FieldTest() { QLocale::setDefault(QLocale::c()); }
    ~FieldTest() override { QLocale::setDefault(QLocale::system()); }

    ScriptedPrompts prompts;
    ProgramWindows windows{prompts};
    TForm1& form = windows.form1;
};

}  // namespace

// Each end is held at least 1 nm from the other: with the red at 720 the blue stops at 719.0, and
// with the blue at 400 the red stops at 401.0. The outer limits are 200.0 and 999.9.
TEST_F(FieldTest, WavelengthFieldsKeepTheBlueBelowTheRed)
{
    const QString above = QStringLiteral("Entered value above allowed maximum of %1.  Setting to allowed maximum.");
    const QString below = QStringLiteral("Entered value below allowed minimum of %1.  Setting to allowed minimum.");
    const struct {
        const char* name;
        QString typed;
        QString after;
        QString message;
        double minLambda;
        double maxLambda;
    } cases[] = {
        {"Edit1", QStringLiteral("750"), QStringLiteral("719.0"), above.arg(QStringLiteral("719.0")), 719, 720},
        {"Edit1", QStringLiteral("450.04"), QStringLiteral("450.0"), QString(), 450, 720},
        {"Edit1", QStringLiteral("150"), QStringLiteral("200.0"), below.arg(QStringLiteral("200.0")), 200, 720},
        {"Edit4", QStringLiteral("300"), QStringLiteral("401.0"), below.arg(QStringLiteral("401.0")), 400, 401},
        {"Edit4", QStringLiteral("1200"), QStringLiteral("999.9"), above.arg(QStringLiteral("999.9")), 400, 999.9},
        {"Edit4", QStringLiteral(" 6.5e2 "), QStringLiteral("650.0"), QString(), 400, 650},
        // Rounded on the exact value, as the batch tool rounds: 400.15 is
        // stored as 400.1499...
        {"Edit1", QStringLiteral("400.15"), QStringLiteral("400.1"), QString(), 400.1, 720},
        {"Edit4", QStringLiteral("700.15"), QStringLiteral("700.1"), QString(), 400, 700.1},
    };
    for (const auto& c : cases) {
        // Every case starts from new windows at 400 and 720 nm, since a limit depends on the other
        // end's value. The prompts are shared with the fixture, so their messages are cleared
        // before typing.
        ProgramWindows fresh(prompts);
        prompts.messages.clear();
        typeAndLeave(field(fresh.form1, c.name), c.typed);
        EXPECT_EQ(field(fresh.form1, c.name)->text(), c.after) << c.name << " " << c.typed.toStdString();
        EXPECT_EQ(prompts.messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        // The comparison is exact: the spectrum must hold the rounded number the field shows,
        // 400.1 and not the typed 400.15.
        EXPECT_EQ(fresh.form1.sampleSpectrum().MinLambda, c.minLambda);
        EXPECT_EQ(fresh.form1.sampleSpectrum().MaxLambda, c.maxLambda);
    }
}

// A text that cannot be read is reported but neither replaced nor stored, so the user can correct
// it. This differs from a number out of range, which is moved to the limit.
TEST_F(FieldTest, TextThatDoesNotConvertStaysAndChangesNothing)
{
    typeAndLeave(field(form, "Edit8"), QStringLiteral("abc"));
    EXPECT_EQ(prompts.messages,
              QStringList{QStringLiteral("Input must be a real number in the range 200.0 to 719.0.  Please re-enter.")});
    EXPECT_EQ(field(form, "Edit8")->text(), QStringLiteral("abc"));
    EXPECT_EQ(form.referenceSpectrum().MinLambda, 400.0);

    // A partner that does not convert stops the other field's check.
    prompts.messages.clear();
    // Edit11's lower limit comes from the text of Edit8, not from the stored wavelength: the
    // spectrum still holds a usable 400.0, yet the message quotes 'abc'.
    typeAndLeave(field(form, "Edit11"), QStringLiteral("700"));
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages.front().contains(QStringLiteral("'abc'")));
    EXPECT_EQ(field(form, "Edit11")->text(), QStringLiteral("700"));
    EXPECT_EQ(form.referenceSpectrum().MaxLambda, 720.0);

    prompts.messages.clear();
    typeAndLeave(field(form, "Edit2"), QStringLiteral("1.5"));
    EXPECT_EQ(prompts.messages, QStringList{QStringLiteral("Input must be an integer between 0 and 104.")});
    EXPECT_EQ(field(form, "Edit2")->text(), QStringLiteral("1.5"));
}

// The cases run on one form, so the values add up and are checked together after the loop. Unlike
// the wavelengths, the two ends are not ordered against each other: the blue end may stand at 104
// while the red one is at 0.
TEST_F(FieldTest, PositionFieldsAreBoundedByThePicture)
{
    const struct {
        const char* name;
        QString typed;
        QString after;
        int message;  // 0 none, 1 above, -1 below
    } cases[] = {{"Edit2", QStringLiteral("104"), QStringLiteral("104"), 0},
                 {"Edit3", QStringLiteral("105"), QStringLiteral("104"), 1},
                 {"Edit5", QStringLiteral("-5"), QStringLiteral("0"), -1},
                 {"Edit6", QStringLiteral(" 007"), QStringLiteral("7"), 0},
                 {"Edit12", QStringLiteral("99999"), QStringLiteral("104"), 1}};
    for (const auto& c : cases) {
        prompts.messages.clear();
        typeAndLeave(field(form, c.name), c.typed);
        EXPECT_EQ(field(form, c.name)->text(), c.after) << c.name;
        EXPECT_EQ(prompts.messages.size(), c.message == 0 ? 0 : 1) << c.name;
        if (c.message == 1) {
            EXPECT_EQ(prompts.messages.front(),
                      QStringLiteral("Entered value above allowed maximum of 104.  Setting to allowed maximum."));
        }
        if (c.message == -1) {
            EXPECT_EQ(prompts.messages.front(),
                      QStringLiteral("Entered value below allowed minimum of 0.  Setting to allowed minimum."));
        }
    }
    EXPECT_EQ(form.sampleSpectrum().xminpixel, 104);
    EXPECT_EQ(form.sampleSpectrum().yminpixel, 104);
    EXPECT_EQ(form.sampleSpectrum().xmaxpixel, 0);
    EXPECT_EQ(form.sampleSpectrum().ymaxpixel, 7);
    EXPECT_EQ(form.referenceSpectrum().xmaxpixel, 104);

    // With a 640 x 480 picture loaded the bounds follow it.
    QTemporaryDir folder;
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    const QString path = folder.filePath(QStringLiteral("big.png"));
    ASSERT_TRUE(picture.save(path));
    prompts.openAnswers = {path};
    form.findChild<QAction*>(QStringLiteral("LoadSampleLeft1"))->trigger();
    // Whatever the loading reported is dropped, so that the single message counted below can only
    // come from typing 480, one past the last row, 479.
    prompts.messages.clear();
    typeAndLeave(field(form, "Edit2"), QStringLiteral("639"));
    typeAndLeave(field(form, "Edit3"), QStringLiteral("480"));
    EXPECT_EQ(field(form, "Edit2")->text(), QStringLiteral("639"));
    EXPECT_EQ(field(form, "Edit3")->text(), QStringLiteral("479"));
    EXPECT_EQ(prompts.messages.size(), 1);

    // At every zoom the bounds stay the photograph's, never the view's.
    const char* zooms[] = {"fitToPane", "zoomOut", "zoomOut", "actualSize", "zoomIn", "zoomIn"};
    for (const char* zoom : zooms) {
        SCOPED_TRACE(zoom);
        form.findChild<QAction*>(QString::fromLatin1(zoom))->trigger();
        // 639 and 479 are the last column and row and pass without a message. 640 and 480 are one
        // too far, so they are cut back with one message each.
        for (const auto& [name, typed, after] : {std::tuple{"Edit2", "639", "639"}, {"Edit3", "479", "479"},
                                                 {"Edit5", "640", "639"}, {"Edit6", "480", "479"}}) {
            prompts.messages.clear();
            typeAndLeave(field(form, name), QString::fromLatin1(typed));
            EXPECT_EQ(field(form, name)->text(), QString::fromLatin1(after)) << name;
            EXPECT_EQ(prompts.messages.size(), QString::fromLatin1(typed) == QString::fromLatin1(after) ? 0 : 1) << name;
        }
        EXPECT_EQ(form.sampleSpectrum().xminpixel, 639);
        EXPECT_EQ(form.sampleSpectrum().ymaxpixel, 479);
    }
}

// One width serves both panes, so leaving the field writes it to both spectra. The arrows change
// only the field, and the spectra keep the last checked value, 99, while bandWidth() already gives
// the 100 shown.
TEST_F(FieldTest, WidthFieldAndSpinner)
{
    typeAndLeave(field(form, "Edit7"), QStringLiteral("150"));
    EXPECT_EQ(field(form, "Edit7")->text(), QStringLiteral("99"));
    EXPECT_EQ(prompts.messages,
              QStringList{QStringLiteral("Entered value above allowed maximum of 99.  Setting to allowed maximum.")});
    EXPECT_EQ(form.sampleSpectrum().pixheight, 99);
    EXPECT_EQ(form.referenceSpectrum().pixheight, 99);

    // The arrows write the field and nothing else; they reach 100.
    auto* spinner = form.findChild<UpDown*>(QStringLiteral("UpDown1"));
    // More steps than the whole range has, so the spinner must stop at its end by itself.
    for (int i = 0; i < 120; ++i)
        spinner->stepUp();
    EXPECT_EQ(spinner->position(), 100);
    EXPECT_EQ(field(form, "Edit7")->text(), QStringLiteral("100"));
    EXPECT_EQ(form.sampleSpectrum().pixheight, 99);
    EXPECT_EQ(form.bandWidth(), 100);
    spinner->stepDown();
    EXPECT_EQ(field(form, "Edit7")->text(), QStringLiteral("99"));

    prompts.messages.clear();
    typeAndLeave(field(form, "Edit7"), QStringLiteral("w"));
    EXPECT_EQ(prompts.messages, QStringList{QStringLiteral("Input must be an integer between 1 and 99.")});
}

// The fields are read in the order Edit1, Edit4, Edit2. What was read before the failure stays
// stored (410.0), and what comes after it is not reached, so the position remains 0 although its
// field says 3.
TEST_F(FieldTest, ReadBackStopsAtTheFirstFieldThatDoesNotConvert)
{
    field(form, "Edit1")->setText(QStringLiteral("410.0"));
    field(form, "Edit4")->setText(QStringLiteral("7x0"));
    field(form, "Edit2")->setText(QStringLiteral("3"));
    try {
        form.readinputs(TSpecImData::sample);
        FAIL() << "a field that does not convert must stop the read-back";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("'7x0'"), std::string::npos) << e.what();
    }
    EXPECT_EQ(form.sampleSpectrum().MinLambda, 410.0);
    EXPECT_EQ(form.sampleSpectrum().MaxLambda, 720.0);
    EXPECT_EQ(form.sampleSpectrum().xminpixel, 0);
}

// Here the check is set off by a real change of focus instead of an emitted signal. Focus events
// reach only an active window, hence the wait before the first setFocus.
TEST_F(FieldTest, LeavingAFieldByTabRunsItsCheck)
{
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EntryField* width = field(form, "Edit7");
    width->setFocus();
    QApplication::processEvents();
    width->setText(QStringLiteral("0"));
    field(form, "Edit8")->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(width->text(), QStringLiteral("1"));
    EXPECT_EQ(prompts.messages,
              QStringList{QStringLiteral("Entered value below allowed minimum of 1.  Setting to allowed minimum.")});

    // Text that does not convert gets the focus back.
    width->setFocus();
    QApplication::processEvents();
    width->setText(QStringLiteral("x"));
    field(form, "Edit8")->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // A second pass, so that a focus change requested while the first one ran is delivered as
    // well.
    QApplication::processEvents();
    EXPECT_TRUE(width->hasFocus());
}
