// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears: every control of every window has a name, the
// main window's names tell its controls apart, and Tab follows the reading
// order; decorations are not heard, photographs are images, text a screen
// reader puts in a field is checked as typed text is.
#include "chart/chart_accessible.h"
#include "core/limits.h"
#include "support/scripted_prompts.h"
#include "widgets/controls.h"
#include "widgets/file_lists.h"
#include "windows/calibration_window.h"
#include "windows/chart_editor.h"
#include "windows/program_windows.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

bool interactive(const QWidget* w)
{
    // The casts catch controls by kind even when they take no focus; the focus policy at the end
    // catches the rest, such as a custom widget the keyboard or mouse can focus. The pointer must
    // not be null, since that last test reads through it.
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSlider*>(w)
        || qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
        || qobject_cast<const QAbstractScrollArea*>(w) || w->focusPolicy() != Qt::NoFocus;
}

// A combo box is heard by its current choice first; its own name is the
// property a screen reader adds.
QString spokenName(QWidget* w)
{
    if (qobject_cast<QComboBox*>(w))
        return w->accessibleName();
    // An object without an accessible interface gives an empty name, and so does a name of spaces
    // only; expectNamed then reports both as unnamed.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name).trimmed() : QString();
}

// The controls of a window a user can reach, each with the name spoken.
std::map<QWidget*, QString> controlsOf(QWidget& window)
{
    // The keys are pointers, so the order of the map is arbitrary and no check may depend on it.
    std::map<QWidget*, QString> found;
    // The search goes down into child windows too, hence the test of each widget's own window.
    // Visibility is asked relative to the window, so a window that has not been shown still lists
    // the controls it would show.
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // Parts of a compound control (a spin box's editor, a combo's list,
        // a scroll bar) are spoken as that control.
        if (!interactive(w) || !w->isVisibleTo(&window) || qobject_cast<QAbstractItemView*>(w->parentWidget())
            || qobject_cast<QAbstractSlider*>(w->parentWidget())
            || qobject_cast<QAbstractSpinBox*>(w->parentWidget()) || qobject_cast<QComboBox*>(w->parentWidget())
            || qobject_cast<QScrollBar*>(w) || w->inherits("QComboBoxListView") || w->window() != &window)
            continue;
        found[w] = spokenName(w);
    }
    return found;
}

void expectNamed(QWidget& window, const char* which)
{
    const auto controls = controlsOf(window);
    // Without this check a window in which no control was found would pass, since the loop below
    // would have nothing to test.
    EXPECT_FALSE(controls.empty()) << which;
    for (const auto& [w, name] : controls)
        EXPECT_FALSE(name.isEmpty()) << which << ": " << w->metaObject()->className() << " "
                                     << w->objectName().toStdString();
}

QAccessibleInterface* faceOf(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Every object a screen reader can reach from the interface down.
void reachable(QAccessibleInterface* face, QSet<QObject*>& found, int depth = 0)
{
    // The depth limit ends the walk if an interface turns out to be its own descendant. A failed
    // ASSERT returns from this call only: the callers go on with their next child, and the test is
    // marked as failed.
    ASSERT_LT(depth, 40);
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* child = face->child(i);
        ASSERT_NE(child, nullptr) << i << " of " << face->text(QAccessible::Name).toStdString();
        // An interface need not stand for a QObject. One that does not is left out of the set, but
        // the walk still goes down through it, so objects below it are found.
        if (child->object())
            found.insert(child->object());
        reachable(child, found, depth + 1);
    }
}

// Each test gets a new fixture, so texts, loaded photographs and recorded messages do not pass
// from one test to the next.
class AccessibilityTest : public ::testing::Test {
protected:
    ScriptedPrompts prompts;
    // The windows are built on the prompts, so prompts has to be declared first: members are made
    // in this order and destroyed in reverse. The reference to the form below depends on windows
    // in the same way.
    ProgramWindows windows{prompts};
    TForm1& form = windows.form1;
};

TEST_F(AccessibilityTest, EveryControlOfEveryWindowHasAName)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    expectNamed(form, "main window");
    expectNamed(windows.form2, "About window");
    expectNamed(windows.form3, "click-meaning dialog");
    expectNamed(windows.ptInfo, "pixel read-out");
    // The editor and the calibration window are locals, so they are gone before the fixture
    // destroys the form they were given.
    ChartEditor editor(form.chart(), prompts, &form);
    expectNamed(editor, "chart editor");
    CalibrationWindow calibration(form, prompts);
    expectNamed(calibration, "calibration window");

    // In the main window no two controls sound alike, and the fields say
    // which photograph and which end they belong to.
    std::map<QString, QWidget*> seen;
    // controlsOf passes over widgets that belong to another window, so the editor and the
    // calibration window, still alive here, add no names to this comparison.
    for (const auto& [w, name] : controlsOf(form)) {
        // emplace keeps the first holder of a name and returns its place, which lets the message
        // name both controls that sound alike.
        const auto [at, fresh] = seen.emplace(name, w);
        EXPECT_TRUE(fresh) << name.toStdString() << ": " << w->objectName().toStdString() << " and "
                           << at->second->objectName().toStdString();
    }
    const std::map<std::string, QString> fields = {
        {"Edit1", QStringLiteral("Sample blue end wavelength (nm)")},
        {"Edit3", QStringLiteral("Sample blue end y (pixels)")},
        {"Edit5", QStringLiteral("Sample red end x (pixels)")},
        {"Edit7", QStringLiteral("Spectrum width (pixels)")},
        {"Edit11", QStringLiteral("Reference red end wavelength (nm)")},
        {"Edit13", QStringLiteral("Reference red end y (pixels)")},
    };
    // A field that cannot be found yields an empty name, so it shows as a failed comparison under
    // its object name.
    for (const auto& [name, spoken] : fields)
        EXPECT_EQ(spokenName(form.findChild<QWidget*>(QString::fromStdString(name))), spoken) << name;
}

TEST_F(AccessibilityTest, TabFollowsTheReadingOrder)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The order Tab visits the window's controls in, from the first list.
    QStringList visited;
    QWidget* w = form.findChild<QWidget*>(QStringLiteral("DriveComboBox1"));
    ASSERT_NE(w, nullptr);
    // The focus chain is a ring, so the walk stops when it comes back to the first name recorded.
    // Testing for an empty list first lets the walk start and keeps front() off an empty list; the
    // guard of 200 ends a walk that does not come back.
    for (int guard = 0; guard < 200 && (visited.isEmpty() || w->objectName() != visited.front()); ++guard) {
        // The chain also holds widgets Tab passes over: hidden or disabled ones, and those focused
        // by a click only. They are filtered out here, since the walk follows the chain and
        // presses no key.
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && w->window() == &form
            && !w->objectName().isEmpty())
            visited << w->objectName();
        w = w->nextInFocusChain();
    }
    // The order is by place and not by number: Edit7, the spectrum width, comes after both bands'
    // end fields, and so after Edit13.
    const QStringList expected = {
        QStringLiteral("DriveComboBox1"), QStringLiteral("DirectoryListBox1"), QStringLiteral("FileListBox1"),
        QStringLiteral("DriveComboBox2"), QStringLiteral("DirectoryListBox2"), QStringLiteral("FileListBox2"),
        QStringLiteral("ScrollBox1"),     QStringLiteral("ScrollBox2"),        QStringLiteral("Edit1"),
        QStringLiteral("Edit2"),          QStringLiteral("Edit3"),             QStringLiteral("Edit4"),
        QStringLiteral("Edit5"),          QStringLiteral("Edit6"),             QStringLiteral("Edit8"),
        QStringLiteral("Edit9"),          QStringLiteral("Edit10"),            QStringLiteral("Edit11"),
        QStringLiteral("Edit12"),         QStringLiteral("Edit13"),            QStringLiteral("Edit7"),
        QStringLiteral("CheckBox1"),      QStringLiteral("CheckBox2"),         QStringLiteral("CheckBox3"),
        QStringLiteral("Button4"),        QStringLiteral("TrackBar1"),         QStringLiteral("Button3"),
    };
    // Joined into one string each, the two orders are printed whole when they differ, so a
    // misplaced control can be seen among its neighbours.
    EXPECT_EQ(visited.join(QLatin1Char(' ')).toStdString(), expected.join(QLatin1Char(' ')).toStdString());
}

TEST_F(AccessibilityTest, DecorationsAreNotHeardAndThePhotographsAreImages)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QSet<QObject*> heard;
    // The set holds what can be reached from the form's interface downwards. A label may be drawn
    // and still be missing from it, which is what the loop below asks of the decorations.
    reachable(faceOf(&form), heard);
    for (const char* decoration : {"Label1", "Label2", "Label3", "Label4", "Label5"}) {
        QWidget* label = form.findChild<QWidget*>(QString::fromLatin1(decoration));
        ASSERT_NE(label, nullptr) << decoration;
        EXPECT_TRUE(label->isVisible()) << decoration << " is still drawn";
        EXPECT_FALSE(heard.contains(label)) << decoration;
    }
    // Captions and guidance are heard as before.
    for (const char* caption : {"Label6", "Label9", "Label22", "Edit1", "Chart1", "Image1"})
        EXPECT_TRUE(heard.contains(form.findChild<QWidget*>(QString::fromLatin1(caption)))) << caption;

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lamp spectrum.png"));
    // Width and height differ, so a description or an image size with the two exchanged would
    // fail.
    QImage picture(40, 24, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(path));
    const struct {
        const char* image;
        TSpecImData pane;
        QString name;
    } panes[] = {
        {"Image1", TSpecImData::sample, QStringLiteral("Sample photograph")},
        {"Image2", TSpecImData::reference, QStringLiteral("Reference photograph")},
    };
    // The second round also shows that the panes are separate: the reference pane must still say
    // that no photograph is loaded after the sample pane has been given one.
    for (const auto& pane : panes) {
        QAccessibleInterface* image = faceOf(form.findChild<QWidget*>(QString::fromLatin1(pane.image)));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->role(), QAccessible::Graphic) << pane.image;
        EXPECT_EQ(image->text(QAccessible::Name), pane.name);
        EXPECT_EQ(image->text(QAccessible::Description), QStringLiteral("No photograph loaded."));
        // The interface was fetched before the photograph is opened and is asked again afterwards,
        // so its description and size have to be worked out when asked and not kept from when it
        // was made.
        form.Openfile(path, pane.pane);
        EXPECT_EQ(image->text(QAccessible::Description),
                  QStringLiteral("lamp spectrum.png, 40 by 24 pixels. Click the band's blue and red ends."));
        ASSERT_NE(image->imageInterface(), nullptr);
        EXPECT_EQ(image->imageInterface()->imageSize(), QSize(40, 24));
    }
}

TEST_F(AccessibilityTest, DriveBoxesAreHeardByTheirNamesAndChoices)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (const auto& [box, name] : {std::pair{"DriveComboBox1", QStringLiteral("Sample drive")},
                                    std::pair{"DriveComboBox2", QStringLiteral("Reference drive")}}) {
        auto* drives = form.findChild<DriveComboBox*>(QString::fromLatin1(box));
        ASSERT_NE(drives, nullptr);
        // With no drive in the list the current text would be empty, and comparing it with the
        // value would show nothing.
        ASSERT_GT(drives->count(), 0);
        QAccessibleInterface* face = faceOf(drives);
        EXPECT_EQ(face->role(), QAccessible::ComboBox);
        // Here the name is asked of the interface itself, whereas spokenName reads a combo box's
        // accessibleName property and would not notice an interface that answers with something
        // else.
        EXPECT_EQ(face->text(QAccessible::Name), name);
        EXPECT_EQ(face->text(QAccessible::Value), drives->currentText());
        // The list it opens is its child, and its action opens it.
        ASSERT_EQ(face->childCount(), 1);
        EXPECT_EQ(face->child(0)->object(), drives->view());
        EXPECT_EQ(face->indexOfChild(face->child(0)), 0);
        ASSERT_TRUE(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
        face->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        EXPECT_TRUE(drives->view()->isVisible());
        EXPECT_TRUE(face->state().expanded);
        // The list is closed again so that the next box starts with no popup open.
        drives->hidePopup();
    }
}

// A screen reader edits a field through its accessible interface; the field
// then runs its exit check, and the record takes the value, as after typing.
TEST_F(AccessibilityTest, TextPutInThroughTheInterfaceIsCheckedAndRecordedAsTyped)
{
    using Edit = std::function<void(QAccessibleInterface&)>;
    const auto editable = [](QAccessibleInterface& face) { return face.editableTextInterface(); };
    // End offsets are exclusive. Replacing 0 to 3 of "400.0" with "450" leaves ".0" and gives
    // "450.0"; deleting 1 to 2 of "45" gives "4"; inserting "3" at 0 before "0" gives "30".
    const struct {
        const char* field;
        QString before;
        Edit edit;
        QString after;
        std::function<double(const TForm1&)> recorded;
        double expected;
        bool told;  // the check had something to say
    } cases[] = {
        {"Edit2", QStringLiteral("0"), [](QAccessibleInterface& f) { f.setText(QAccessible::Value, QStringLiteral("12")); },
         QStringLiteral("12"), [](const TForm1& w) { return w.sampleSpectrum().xminpixel; }, 12, false},
        {"Edit5", QStringLiteral("0"), [&](QAccessibleInterface& f) { editable(f)->insertText(0, QStringLiteral("3")); },
         QStringLiteral("30"), [](const TForm1& w) { return w.sampleSpectrum().xmaxpixel; }, 30, false},
        {"Edit1", QStringLiteral("400.0"),
         [&](QAccessibleInterface& f) { editable(f)->replaceText(0, 3, QStringLiteral("450")); }, QStringLiteral("450.0"),
         [](const TForm1& w) { return w.sampleSpectrum().MinLambda; }, 450.0, false},
        {"Edit13", QStringLiteral("45"), [&](QAccessibleInterface& f) { editable(f)->deleteText(1, 2); },
         QStringLiteral("4"), [](const TForm1& w) { return w.referenceSpectrum().ymaxpixel; }, 4, false},
        // Out of range: the check says so and puts in the largest width.
        {"Edit7", QStringLiteral("1"),
         [&](QAccessibleInterface& f) { editable(f)->replaceText(0, 1, QStringLiteral("500")); },
         QString::number(kWidestBand), [](const TForm1& w) { return w.sampleSpectrum().pixheight; }, kWidestBand, true},
    };
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The cases run in order on one form, so a value recorded by an earlier case is still there
    // for the next: Edit2 holds 12 when Edit5 is edited.
    for (const auto& c : cases) {
        auto* field = form.findChild<EntryField*>(QString::fromLatin1(c.field));
        ASSERT_NE(field, nullptr) << c.field;
        field->setText(c.before);
        prompts.messages.clear();
        // textEdited is sent for a user's edits and not for setText, so the starting text above
        // does not count. Exactly one signal means the edit arrived as a single typed change.
        QSignalSpy edited(field, &QLineEdit::textEdited);
        QAccessibleInterface* face = faceOf(field);
        ASSERT_NE(face->editableTextInterface(), nullptr) << c.field;
        c.edit(*face);
        EXPECT_EQ(edited.count(), 1) << c.field;
        // Pending events are run before anything is read, so a check that the field puts off to
        // the event loop is done by then.
        QCoreApplication::processEvents();
        EXPECT_EQ(field->text(), c.after) << c.field;
        EXPECT_EQ(face->text(QAccessible::Value), c.after) << c.field;
        // Exact comparison is sound here because the values expected are whole numbers, which a
        // double holds exactly.
        EXPECT_EQ(c.recorded(form), c.expected) << c.field;
        // Both directions are tested: a case with nothing to tell must leave no message, and the
        // one out of range must leave at least one.
        EXPECT_EQ(prompts.messages.isEmpty(), !c.told) << c.field << ": " << prompts.messages.join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(AccessibilityTest, TheChartEditorNamesEachAxisFieldAndEachSeriesByItsLegend)
{
    ChartAdapter& chart = form.chart();
    chart.setSeriesTitle(1, QStringLiteral("Sample Green I"));
    chart.setSeriesInLegend(1, true);
    chart.setSeriesTitle(0, QStringLiteral("Sample Red I"));
    // Series 0 has a title but no legend entry, while series 1 has both. This difference decides
    // below whether the axis title or the legend text is heard.
    chart.setSeriesInLegend(0, false);
    chart.setSeriesPoints(0, {400, 500}, {0.5, 0.25});
    chart.setAxisTitle(ChartAdapter::Axis::left, QStringLiteral("Transmittance"));
    ChartEditor editor(chart, prompts, &form);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));

    std::map<QString, QWidget*> seen;
    for (const auto& [w, name] : controlsOf(editor)) {
        // Combo boxes and the tab bar are left out of the comparison for like names; the series
        // chooser is checked by its own name further down.
        if (qobject_cast<QComboBox*>(w) || w->inherits("QTabBar"))
            continue;
        const auto [at, fresh] = seen.emplace(name, w);
        EXPECT_TRUE(fresh) << name.toStdString() << ": " << w->objectName().toStdString() << " and "
                           << at->second->objectName().toStdString();
    }
    const std::map<std::string, QString> fields = {
        {"leftTitle", QStringLiteral("Left axis title")},
        {"bottomTitle", QStringLiteral("Bottom axis title")},
        {"leftAutomatic", QStringLiteral("Left axis automatic scaling")},
        {"bottomMinimum", QStringLiteral("Bottom axis minimum")},
        {"leftTitleSize", QStringLiteral("Left axis title font size")},
    };
    for (const auto& [name, spoken] : fields)
        EXPECT_EQ(spokenName(editor.findChild<QWidget*>(QString::fromStdString(name))), spoken) << name;

    // The ratio drawn on series 0 without a legend entry is what its axis
    // says; a listed series is its legend text; the shown choices stay.
    auto* series = editor.findChild<QComboBox*>(QStringLiteral("series"));
    ASSERT_NE(series, nullptr);
    QAccessibleInterface* chooser = faceOf(series);
    EXPECT_EQ(chooser->text(QAccessible::Name), QStringLiteral("Series"));
    // The number shown counts from 0 and the number heard from 1, so the untitled series at index
    // 2 is shown as "2: (untitled)" and heard as "Series 3".
    const struct {
        int index;
        QString shown;
        QString heard;
    } choices[] = {
        {0, QStringLiteral("0: Sample Red I"), QStringLiteral("Transmittance")},
        {1, QStringLiteral("1: Sample Green I"), QStringLiteral("Sample Green I")},
        {2, QStringLiteral("2: (untitled)"), QStringLiteral("Series 3")},
    };
    // Each choice is checked twice, as the chooser's current value and as the entry's accessible
    // text in the list, so a series sounds the same closed and open.
    for (const auto& choice : choices) {
        series->setCurrentIndex(choice.index);
        EXPECT_EQ(series->currentText(), choice.shown);
        EXPECT_EQ(chooser->text(QAccessible::Value), choice.heard);
        EXPECT_EQ(series->itemData(choice.index, Qt::AccessibleTextRole).toString(), choice.heard);
    }
}

}  // namespace
