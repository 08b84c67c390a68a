// SPDX-License-Identifier: GPL-3.0-or-later
// Every window reads well in a dark palette: no widget keeps light text on a
// background it forces light, or dark text on a dark one.
#include "support/scripted_prompts.h"
#include "windows/calibration_window.h"
#include "windows/chart_editor.h"
#include "windows/program_windows.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

double luminance(const QColor& colour)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// The contrast of two colours as the web's accessibility guidelines count it,
// 1 (none) to 21 (black on white).
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(220, 220, 220));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(50, 50, 50));
    dark.setColor(QPalette::Text, QColor(220, 220, 220));
    dark.setColor(QPalette::Button, QColor(60, 60, 64));
    dark.setColor(QPalette::ButtonText, QColor(220, 220, 220));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(150, 150, 150));
    return dark;
}

// Text against its own background, for every shown widget of the window
// (the red guide bars are drawn with their own colour on purpose).
void expectReadable(QWidget& window, const char* name)
{
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets << &window;
    for (QWidget* w : widgets) {
        if (!w->isVisible() || w->objectName() == QLatin1String("Label4") || w->objectName() == QLatin1String("Label5"))
            continue;
        const QPalette::ColorGroup group = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
        const QPalette& p = w->palette();
        const double ratio = contrast(p.color(group, w->backgroundRole()), p.color(group, w->foregroundRole()));
        EXPECT_GE(ratio, group == QPalette::Disabled ? 3.0 : 4.5)
            << name << ": " << w->metaObject()->className() << " " << w->objectName().toStdString();
    }
}

class DarkPaletteTest : public ::testing::Test {
protected:
    DarkPaletteTest()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkPalette());
    }
    ~DarkPaletteTest() override { QApplication::setPalette(QPalette()); }
};

TEST_F(DarkPaletteTest, EveryWindowReadsWell)
{
    ScriptedPrompts prompts;
    ProgramWindows windows{prompts};
    windows.form1.show();
    windows.form2.show();
    windows.form3.show();
    windows.ptInfo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows.form1));
    expectReadable(windows.form1, "main window");
    expectReadable(windows.form2, "About window");
    expectReadable(windows.form3, "click-meaning dialog");
    expectReadable(windows.ptInfo, "pixel read-out");

    ChartEditor editor(windows.form1.chart(), prompts, &windows.form1);
    editor.show();
    expectReadable(editor, "chart editor");
    CalibrationWindow calibration(windows.form1, prompts);
    calibration.show();
    expectReadable(calibration, "calibration window");
}

}  // namespace
