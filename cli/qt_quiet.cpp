// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_quiet.h"

#include <QString>
#include <QtGlobal>

#include <iostream>

void keepQtQuiet()
{
    // Replaces Qt's process-wide handler, so non-fatal messages vanish; a fatal one is flushed
    // before Qt aborts on return.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg)
            std::cerr << text.toStdString() << std::endl;
    });
}
