// Wiring only: the real dialogs, the four windows in their order, the loop.
#include "core/identity.h"
#include "windows/program_windows.h"
#include "windows/qt_prompts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
    QApplication::setOrganizationName(QString::fromLatin1(kOrganisationName));

    QtPrompts prompts;
    ProgramWindows windows(prompts);
    prompts.setPointMeaningDialog(&windows.form3);

    windows.form1.move(0, 0);
    windows.form1.show();
    return QApplication::exec();
}
