#pragma once
// The demo run of a form that saves a file the server builds under "Descargas": the
// form's generation (acDatos) run for March 2024 as the user does, with a recording
// desktop; what it opened and saved, for the test to read.
//
//   moduletest::DemoFlatFile run(demo, "Descargas/RES2175");
//   run.generate(form);
//   EXPECT_EQ(run.desktop.folders, QStringList{run.folder});
//   EXPECT_TRUE(run.saved().startsWith("1|900123456|"));
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/Editors.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace moduletest {

struct DemoFlatFile {
    // AFolder below the program folder ("Descargas/RES2175"), emptied first.
    DemoFlatFile(DemoProgram& ADemo, const char* AFolder)
        : demo(ADemo), folder(ProgramFolder::path() + QLatin1String(AFolder))
    {
        QDir(folder).removeRecursively();
    }

    // March 2024 on the form's dates, the generation run: no message expected.
    void generate(ReportLauncherForm* AForm)
    {
        AForm->edFechaIni->setDate(QDateTime(QDate(2024, 3, 1), QTime()));
        AForm->edFechaFin->setDate(QDateTime(QDate(2024, 3, 31), QTime()));
        formdriver::trigger(AForm, QStringLiteral("acDatos"));
        formdriver::processEvents();
        EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    }

    // The files saved in the folder, by name.
    QStringList names() const { return QDir(folder).entryList(QDir::Files); }
    // The bytes of the one file saved ("" with a failure when not exactly one).
    QByteArray saved() const
    {
        const QStringList files = names();
        EXPECT_EQ(files.size(), 1) << files.join(QLatin1Char(' ')).toStdString();
        QFile f(folder + QLatin1Char('/') + files.value(0));
        return files.size() == 1 && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    DemoProgram& demo;
    QString folder;
    RecordingDesktopService desktop;
    ScopedDesktopService scoped{desktop};
};

} // namespace moduletest
