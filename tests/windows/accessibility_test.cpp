// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears: every control of every window has a name, the
// main window's names tell its controls apart, and Tab follows the reading
// order.
#include "support/scripted_prompts.h"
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
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

bool interactive(const QWidget* w)
{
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
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name).trimmed() : QString();
}

// The controls of a window a user can reach, each with the name spoken.
std::map<QWidget*, QString> controlsOf(QWidget& window)
{
    std::map<QWidget*, QString> found;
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
    EXPECT_FALSE(controls.empty()) << which;
    for (const auto& [w, name] : controls)
        EXPECT_FALSE(name.isEmpty()) << which << ": " << w->metaObject()->className() << " "
                                     << w->objectName().toStdString();
}

class AccessibilityTest : public ::testing::Test {
protected:
    ScriptedPrompts prompts;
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
    ChartEditor editor(form.chart(), prompts, &form);
    expectNamed(editor, "chart editor");
    CalibrationWindow calibration(form, prompts);
    expectNamed(calibration, "calibration window");

    // In the main window no two controls sound alike, and the fields say
    // which photograph and which end they belong to.
    std::map<QString, QWidget*> seen;
    for (const auto& [w, name] : controlsOf(form)) {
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
    for (int guard = 0; guard < 200 && (visited.isEmpty() || w->objectName() != visited.front()); ++guard) {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && w->window() == &form
            && !w->objectName().isEmpty())
            visited << w->objectName();
        w = w->nextInFocusChain();
    }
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
    EXPECT_EQ(visited.join(QLatin1Char(' ')).toStdString(), expected.join(QLatin1Char(' ')).toStdString());
}

}  // namespace
