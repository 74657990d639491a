#pragma once
// What every test of a module starts from: a stand-in server, a program folder of
// the test's own whose ini points at it, the module copied into its Modules/ folder
// and loaded by the shell's loader when a form asks for it, a signed-in session data
// module, a test shell that creates forms as the main window does, a catalogue
// driver over it, and a recorder answering every message box.
//
//   class AdmissionTest : public moduletest::ModuleFixture {
//   protected:
//       AdmissionTest() : ModuleFixture("PATIENTADMISSION.BPL") {}
//   };
//   TEST_F(AdmissionTest, ...) {
//       reply("THospital.getSala", Reply().table("result", {"SalaId:I", "NombreSala"}, {{7, "UNO"}}));
//       TfrmBase* list = open("TfrmPatientAdmissionView", {"SedeId=4"});
//       ... calls("THospital.getSala") ... lastParams(...) ... messages.texts() ...
//   }
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/MessageService.h"
#include "testing/formdriver/CatalogDriver.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/formdriver/ReplyTables.h"
#include "testing/formdriver/TestShell.h"
#include "testing/standin/StandInServer.h"

#include <QTemporaryDir>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class Action;
class GridView;
class TClientDataSet;

namespace moduletest {

namespace fd = formdriver;
using formdriver::Reply;

// Makes programFolder the program's folder, starts the server unless it runs and
// points the folder's ini at it.
void pointProgramAt(StandInServer& server, const QString& programFolder);
// A session data module signed in on the server with that id, its "client"
// connection as the session's connection.
std::unique_ptr<TdmBase> openSession(StandInServer& server, const QString& sessionId);
// The module file the build wrote for a library name; "" when there is none.
QString builtModule(const QString& libraryName);
// Puts a value into a one-row session table (the session row tbSession, or the session
// parameters' row tbSessionPrm) as the server sends it there: the column is added when
// missing (integer, date-time or text by the value) and the row's other columns keep
// their values.
void putSessionColumn(TClientDataSet& table, const QString& field, const QVariant& value);
// Loads every module the build wrote (their forms register as they load), for the
// checks over all modules; the file names loaded, a test failure for each that fails.
QStringList loadBuiltModules();
// Makes the build's framework libraries reachable beside a program folder of a test's
// own, as they are beside the program: a module copied into its Modules/ finds there
// the libraries it needs that the test itself does not load.
void linkBuildLibraries(const QString& programFolder);

// A field of the one record sent as the dataset parameter AParam ("Params") of a call:
// its value as sent, or the text "<absent>" when the parameter holds not exactly one
// record or the record lacks the field.
QVariant sentField(const StandInRequest& ARequest, const QString& AField, const QString& AParam = QStringLiteral("Params"));
// The rows of a dataset from the first, each as the texts of those fields joined by "|".
QStringList rowsOf(TClientDataSet& ARows, const QStringList& AFields);

class ModuleFixture : public ::testing::Test {
protected:
    // The module's library name as the menu gives it ("HEALTHSETTINGS.BPL"); empty
    // for tests of forms linked into the test itself (nothing is copied or loaded).
    explicit ModuleFixture(QString libraryName = {});
    ~ModuleFixture() override;

    void SetUp() override;
    void TearDown() override;

    // Copies another built module into the folder's Modules/, so a form of this module
    // may open that module's forms (or a test open a caller's form) as the program does;
    // a test failure when the build has no such module.
    void addModule(const QString& libraryName);
    // Copies the design of that code a module ships ("ClinicalHistoryForms": the build's
    // bin/Reportes/ClinicalHistoryForms) into the folder's Reportes/ as the program has
    // it; returns the design's path there, or a test failure and "" when none was built.
    QString shipDesign(const QString& AModule, const QString& ACode);

    // --- Forms ---
    // Creates a form as the shell does (from the module's library unless given),
    // with those parameter lines, and shows it.
    TfrmBase* open(const QString& className, const QStringList& lines = {}, const QString& library = QString());
    // The next modal form of the class runs fn; left open, it is cancelled.
    void onModal(const QString& className, std::function<void(TfrmBase&)> fn);
    // The latest request for a class: its parameter lines and the results it handed back.
    const fd::TestShell::Request* request(const QString& className) const;
    // A list opened as another module's pick list: created with no owner, the line
    // "RETURN=SI" then `lines`, and a finish callback, then shown modally; `keys` runs
    // once its modal loop has started. Returns the modal result; `finished` and
    // `results` tell what the opener's callback received.
    int pickList(const QString& className, const QStringList& lines, std::function<void(TfrmBase&)> keys,
                 bool& finished, QStringList& results, const QString& library = QString());
    // A dialog opened by an opener whose result callback fails (a list that cannot take
    // the row, a print of what was stored): `script` runs inside its modal loop; whether
    // the dialog was still open after it, when a second "Aceptar" could send it all again.
    bool leftOpenWhenTheOpenerFails(const QString& className, const QStringList& lines,
                                    const std::function<void(TfrmBase&)>& script, const QString& library = QString());
    QStringList params(const QString& className) const;
    QStringList results(const QString& className) const;
    template <class T = QWidget>
    static T* find(QObject* root, const QString& name)
    {
        return fd::find<T>(root, name);
    }
    // A form's action with its rule evaluated now.
    static Action* action(QObject* form, const QString& name);
    // An action as the user runs it: its rule evaluated first; whether it ran.
    static bool run(QObject* form, const QString& name);
    // Focuses a grid's row (0-based, as shown) and the column of that objectName.
    static void focusCell(GridView* grid, int row, const QString& column = QString());
    // A double click on that cell as the grid hands it to the form (errors shown, not thrown).
    static void dblClickCell(GridView* grid, int row, const QString& column);
    // The widths of the columns a grid shows, together: its viewport's width when its
    // columns fill it.
    static int shownColumnsWidth(GridView* grid);
    // Types the text into the named editor (emptied first) and checks it as leaving it
    // does: the message its check refused with, "" when accepted.
    static QString typeAndLeave(QObject* form, const QString& control, const QString& text);

    // --- Session ---
    // The signed-in user: the session value "UsuarioId" and the session row.
    void sessionUser(int id);
    // A column of the session row / of the session parameters' row (putSessionColumn).
    void sessionRow(const QString& field, const QVariant& value) { putSessionColumn(*dm->tbSession, field, value); }
    void workParam(const QString& field, const QVariant& value) { putSessionColumn(*dm->tbSessionPrm, field, value); }

    // --- Server ---
    // Every right granted by the comma list ("RUN=S,MOD=S") on every program asked.
    void permisos(const QString& commaText);
    // The design right of report parameter forms: each form, opened with those lines,
    // asks its rights on that program and has a design action ("acDiseno") with a
    // handler exactly when "DSG" is granted there. A minute passes between the runs
    // (on a clock of its own), so each asks the rights afresh.
    struct DesignRight {
        const char* form;
        const char* program;
    };
    void expectDesignFollowsItsRight(std::initializer_list<DesignRight> forms, const QStringList& lines = {});
    // The reply of every later call of the method, replacing an earlier one.
    void reply(const QString& classMethod, const QByteArray& json);
    // The calls of a method, oldest first; the parameters of the latest as "Name=Value" lines.
    QList<StandInRequest> calls(const QString& classMethod) const;
    QStringList lastParams(const QString& classMethod) const;
    // The names of the latest call's parameters, in the order sent.
    QStringList lastParamNames(const QString& classMethod) const;
    // The requests sent from the one numbered `from` on, as "Class.method", in order.
    QStringList sentMethods(int from = 0) const;
    // The programs asked for rights, in order.
    QStringList programsAsked() const;
    // The one record sent as "Registro" by the latest call of a save method (empty when none).
    QVariantMap savedRecord(const QString& classMethod) const;
    // An action of a form triggered as the user does, and the messages it showed (the
    // messages recorded before are forgotten first).
    QStringList shownBy(QObject* form, const QString& actionName);

    const QString library;
    const QString sessionId;
    QTemporaryDir folder;
    StandInServer server;
    RecordingMessageService messages;
    ScopedMessageService scopedMessages{messages};
    std::unique_ptr<TdmBase> dm;
    std::unique_ptr<fd::TestShell> shell;
    std::unique_ptr<fd::CatalogDriver> catalog;
};

} // namespace moduletest
