// SPDX-License-Identifier: GPL-3.0-or-later
// Runs with a German system locale: the calibration fields use the
// system's decimal separator.
#include "support/scripted_prompts.h"
#include "widgets/controls.h"
#include "core/calibration.h"
#include "windows/calibration_window.h"
#include "windows/program_windows.h"
#include "support/records.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Set before the application starts, where the system locale is read.
const bool germanLocale = qputenv("LC_ALL", "de_DE.UTF-8");

}  // namespace

// The window's starting wavelengths are checked twice: as text, where the comma must appear, and
// as the doubles in the spectra, which do not depend on the locale.
TEST(MainWindowLocale, WavelengthFieldsUseTheSystemSeparator)
{
    // The variable is set during static initialisation, before main runs; checking it here keeps a
    // failed qputenv from looking like a wrong separator.
    ASSERT_TRUE(germanLocale);
    ScriptedPrompts prompts;
    ProgramWindows windows(prompts);
    EXPECT_EQ(windows.form1.formatSettings().decimalPoint(), QStringLiteral(","));
    for (const char* name : {"Edit1", "Edit8"})
        EXPECT_EQ(windows.form1.findChild<QLineEdit*>(QString::fromLatin1(name))->text(), QStringLiteral("400,0"));
    for (const char* name : {"Edit4", "Edit11"})
        EXPECT_EQ(windows.form1.findChild<QLineEdit*>(QString::fromLatin1(name))->text(), QStringLiteral("720,0"));
    EXPECT_EQ(windows.form1.sampleSpectrum().MinLambda, 400.0);
    EXPECT_EQ(windows.form1.referenceSpectrum().MaxLambda, 720.0);
}

TEST(MainWindowLocale, FieldsReadAndWriteTheCommaSeparator)
{
    ASSERT_TRUE(germanLocale);
    ScriptedPrompts prompts;
    ProgramWindows windows(prompts);
    auto* blue = windows.form1.findChild<EntryField*>(QStringLiteral("Edit1"));
    // setText alone does not count as leaving the field, so exited is emitted by hand. That is
    // when the text is read, rounded to a tenth and written back: 450,56 becomes 450,6.
    blue->setText(QStringLiteral("450,56"));
    emit blue->exited();
    EXPECT_EQ(blue->text(), QStringLiteral("450,6"));
    EXPECT_EQ(windows.form1.sampleSpectrum().MinLambda, 450.6);
    EXPECT_TRUE(prompts.messages.isEmpty());

    // A decimal point is refused under this locale: one message, with its limits written with a
    // comma, and the spectrum keeps the 450.6 read before.
    blue->setText(QStringLiteral("450.5"));
    emit blue->exited();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages.front().startsWith(QStringLiteral("Input must be a real number in the range 200,0 to ")));
    EXPECT_EQ(windows.form1.sampleSpectrum().MinLambda, 450.6);
}

// The lamp calibration's numbers are written as the fields write theirs.
TEST(MainWindowLocale, TheLampCalibrationSpeaksTheFieldsSeparator)
{
    ASSERT_TRUE(germanLocale);
    ScriptedPrompts prompts;
    ProgramWindows windows(prompts);
    TForm1& form = windows.form1;
    const LampBand lamp = lampAlongRow(0, 100, 20, {390, 2.5}, 0.04);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lamp.calibration"));
    {
        // The inner block destroys the QFile, which flushes and closes it before the window reads
        // the path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(calibrationFileText(lamp, {})));
    }
    form.findChild<QAction*>(QStringLiteral("calibrateFromLamp"))->trigger();
    CalibrationWindow* window = form.calibrationWindow();
    ASSERT_NE(window, nullptr);
    // Dropping what was said so far makes the check below speak for the load alone.
    prompts.messages.clear();
    prompts.openAnswers = {path};
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("lampLoad")), Qt::LeftButton);
    ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(window->fitSummary(),
              QStringLiteral("Straight fit: 390,0 nm at the blue end, 640,0 nm at the red end; RMS residual 0,04 nm."));

    // Applied to the form directly, the residual must show the same comma in the form's own note.
    form.applyLamp(lamp);
    EXPECT_TRUE(form.lampNote().contains(QStringLiteral("RMS residual 0,04 nm"))) << form.lampNote().toStdString();
}
