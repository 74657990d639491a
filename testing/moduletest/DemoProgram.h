#pragma once
// The program as a newcomer tries it with scripts/run --standin, for the demo tests: a
// program folder of its own with the sign-in module and the modules named, the stand-in
// serving the shell's and the named areas' demo fixtures, the main window signed in as
// the demo user, and a recorder answering every message box. Closing it (or its
// destructor) closes the window, stops the server and forgets the folder.
//
//   DemoProgram demo({"HealthSettings.bpl"}, {"health"});
//   ASSERT_TRUE(demo.signIn());
//   QToolButton* item = demo.main->ribbon()->findItem(401);
#include "platform/report/Report.h"
#include "platform/rtl/MessageService.h"
#include "testing/standin/StandInServer.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <string>

class TfrmBase;
class TfrmMain;

namespace moduletest {

class DemoProgram {
public:
    // Module files of the build copied to the folder (the sign-in module always), and the
    // fixture areas the stand-in serves after the shell's ("health" serves every folder below).
    DemoProgram(const QStringList& modules, const QStringList& fixtureAreas);
    ~DemoProgram();

    // Shows the main window and signs in; false when the session did not open.
    bool signIn();
    // Closes the window (answering Yes to its questions) and stops the server.
    void close();
    // Clicks the ribbon item (a test failure when it is missing or its caption differs)
    // and returns the form it made active; nullptr when none.
    TfrmBase* openItem(int itemMenuId, const char* caption);
    // The episode hub of an admission of the admission desk's list (ribbon item 421,
    // "Registros de Pacientes", with PatientAdmission.bpl among the modules), opened with the
    // list's "acDetalle"; nullptr when the list does not hold the admission.
    TfrmBase* openEpisodeHub(int ingresoId);
    // In an episode hub, picks the node of its tree with that caption (the one under a
    // node captioned AParent, when given) and opens it with Return, as a user docks an
    // event's or a folder's form; false when there is no such node.
    static bool openHubNode(TfrmBase* hub, const QString& caption, const QString& parent = QString());
    // The form an episode hub shows docked now; nullptr when none.
    static TfrmBase* hubDockedForm(TfrmBase* hub);
    // Copies the designs a module ships ("PurchaseInvoices": bin/Reportes/PurchaseInvoices)
    // beside the demo program, as the build lays them out; false when one could not be copied.
    bool shipDesigns(const QString& AModule);
    // From now until the demo closes, what is printed, previewed or designed is recorded
    // here instead of reaching a printer or a window.
    report::RecordingReportUi& recordPrints();
    // Every message shown so far, one a line (for failure messages).
    std::string shownTexts() const;

    QTemporaryDir folder;
    StandInServer server;
    RecordingMessageService messages;
    ScopedMessageService scopedMessages{messages};
    std::unique_ptr<TfrmMain> main;

private:
    std::unique_ptr<report::RecordingReportUi> m_prints;
};

} // namespace moduletest
