// Runs with a German system locale: the calibration fields use the
// system's decimal separator.
#include "support/scripted_prompts.h"
#include "widgets/controls.h"
#include "windows/program_windows.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Set before the application starts, where the system locale is read.
const bool germanLocale = qputenv("LC_ALL", "de_DE.UTF-8");

}  // namespace

TEST(MainWindowLocale, WavelengthFieldsUseTheSystemSeparator)
{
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
    blue->setText(QStringLiteral("450,56"));
    emit blue->exited();
    EXPECT_EQ(blue->text(), QStringLiteral("450,6"));
    EXPECT_EQ(windows.form1.sampleSpectrum().MinLambda, 450.6);
    EXPECT_TRUE(prompts.messages.isEmpty());

    blue->setText(QStringLiteral("450.5"));
    emit blue->exited();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages.front().startsWith(QStringLiteral("Input must be a real number in the range 200,0 to ")));
    EXPECT_EQ(windows.form1.sampleSpectrum().MinLambda, 450.6);
}
