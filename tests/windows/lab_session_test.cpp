// SPDX-License-Identifier: GPL-3.0-or-later
// The README's calibration walkthrough on the example photographs, through
// the window's own controls from start to end: the lamp's band marked by
// clicks, its calibration applied, the sample and the reference loaded and
// their bands found, the transmittance plotted.

#include "chart/chart_adapter.h"
#include "core/plot_rules.h"
#include "support/scripted_prompts.h"
#include "widgets/controls.h"
#include "widgets/file_lists.h"
#include "windows/calibration_window.h"
#include "windows/program_windows.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

template <class T = QWidget>
T* control(const QObject& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The lowest point of the trace between two wavelengths.
double dipBetween(const QVector<QPointF>& trace, double from, double to)
{
    double at = std::nan("");
    double lowest = INFINITY;
    for (const QPointF& p : trace)
        if (p.x() >= from && p.x() <= to && p.y() < lowest) {
            lowest = p.y();
            at = p.x();
        }
    return at;
}

class LabSession : public ::testing::Test {
protected:
    LabSession()
    {
        QLocale::setDefault(QLocale::c());
        form.show();
    }
    ~LabSession() override { QLocale::setDefault(QLocale::system()); }

    // A double-click on a name in a pane's file list, in the examples folder.
    void open(const char* list, const QString& name)
    {
        auto* files = control<FileListBox>(form, list);
        files->setMask(QStringLiteral("*.jpg"));
        files->setDirectory(QStringLiteral(VANTREL_EXAMPLES_DIR));
        const QList<QListWidgetItem*> found = files->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        files->setCurrentItem(found.front());
        emit files->fileDoubleClicked();
    }

    // A click on a picture pixel of the sample pane, answered as `meaning`.
    void click(QPoint pixel, TSpecButVal meaning)
    {
        auto* image = control<PictureView>(form, "Image1");
        prompts.pointAnswers = {meaning};
        const double zoom = image->zoom();
        QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(int(pixel.x() * zoom + zoom / 2), int(pixel.y() * zoom + zoom / 2)));
    }

    ScriptedPrompts prompts;
    ProgramWindows windows{prompts};
    TForm1& form = windows.form1;
};

}  // namespace

TEST_F(LabSession, CalibrateOnceThenFindBothBandsAndPlotTheTransmittance)
{
    // The lamp in the sample pane, its band marked from blue to red.
    open("FileListBox1", QStringLiteral("lamp.jpg"));
    click(QPoint(97, 127), TSpecButVal::blue);
    click(QPoint(685, 113), TSpecButVal::red);
    ASSERT_EQ(form.sampleSpectrum().xmaxpixel, 685);

    // Calibrated from it and applied.
    form.findChild<QAction*>(QStringLiteral("calibrateFromLamp"))->trigger();
    CalibrationWindow* calibration = form.calibrationWindow();
    ASSERT_NE(calibration, nullptr);
    ASSERT_TRUE(calibration->fit().has_value()) << calibration->fitText().toStdString();
    EXPECT_FALSE(calibration->unsure());
    QTest::mouseClick(control<QPushButton>(*calibration, "lampApply"), Qt::LeftButton);
    ASSERT_TRUE(form.lamp().has_value());
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
    calibration->close();

    // The photographs of the measurement, each band found and accepted.
    open("FileListBox1", QStringLiteral("sample.jpg"));
    open("FileListBox2", QStringLiteral("reference.jpg"));
    for (const char* find : {"findSampleBand", "findReferenceBand"}) {
        prompts.chooseAnswers = {0};
        form.findChild<QAction*>(QString::fromLatin1(find))->trigger();
    }
    ASSERT_EQ(prompts.questions.size(), 2);
    for (const QString& question : prompts.questions)
        EXPECT_TRUE(question.contains(QStringLiteral("from the lamp calibration in force"))) << question.toStdString();
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
    // Both bands take the lamp's wavelengths, not the fields' start.
    for (const TSpecImData which : {TSpecImData::sample, TSpecImData::reference}) {
        EXPECT_TRUE(form.takesLamp(which));
        const TSpectrum& s = which == TSpecImData::sample ? form.sampleSpectrum() : form.referenceSpectrum();
        EXPECT_NEAR(s.MinLambda, 400.0, 15.0);
        EXPECT_NE(s.MinLambda, 400.0);
    }

    // Transmittance against wavelength, plotted with the Plot button.
    QTest::mouseClick(control<RadioGroup>(form, "RadioGroup1")->item(static_cast<int>(Trace::transmittance)),
                      Qt::LeftButton);
    QTest::mouseClick(control<RadioGroup>(form, "RadioGroup2")->item(static_cast<int>(Abscissa::wavelength)),
                      Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(form, "Button1"), Qt::LeftButton);
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
    const QVector<QPointF> trace = form.chart().seriesPoints(0);
    ASSERT_GT(trace.size(), 100);
    // The solution the photographs were made with absorbs at 520 and 660 nm.
    EXPECT_NEAR(dipBetween(trace, 470, 580), 520.0, 2.0);
    EXPECT_NEAR(dipBetween(trace, 620, 700), 660.0, 2.0);
    // Where the light is strong, nothing comes through brighter than the
    // reference: the two bands' wavelengths agree.
    for (const QPointF& p : trace) {
        if (p.x() >= 440 && p.x() <= 700) {
            EXPECT_LT(p.y(), 1.1) << "at " << p.x() << " nm";
        }
    }
}
