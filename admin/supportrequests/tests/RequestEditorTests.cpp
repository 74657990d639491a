// The request editor and the board's search dialog: a new request's defaults by site,
// the types offered, the required texts, the save, the internal activity, a closing
// request shown read-only, the requester and customer checks, and the criteria lines.
#include "admin/supportrequests/tests/SupportFixture.h"
#include "framework/clientruntime/iniFilesUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QPushButton>

namespace srtest {
namespace {

const QStringList kEditCols{"TicketId:I", "Asunto", "Descripcion:M", "TipoSolId:I", "Prioridad:I", "Estado:S2",
                           "SolicitaId:I", "CodigoUsr", "NombreUsr", "NombreUsrS", "EjecutaId:I", "LicenciaNro",
                           "TerceroId:I", "NumeroNit", "NombreTerc", "NombreEmpr", "Proyecto", "Producto"};

QByteArray solicitud(const QList<QVariantList>& rows) { return Reply().table("result", kEditCols, rows); }

class RequestEditor : public SupportFixture {
protected:
    void SetUp() override
    {
        SupportFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,STF=S,CLI=S"));
        sessionUser(7);
        sessionRow(QStringLiteral("CodigoUsr"), QStringLiteral("APEREZ"));
        sessionRow(QStringLiteral("NombreUsr"), QStringLiteral("ANA PEREZ"));
        reply(QStringLiteral("TConsole.getSolicitud"), solicitud({}));
        reply(QStringLiteral("TConsole.ActualizarSolicitud"),
              solicitud({{90, "NO IMPRIME", "DESC", 1, 7, "CA", 7, "APEREZ", "ANA PEREZ", "", 0, "", 0, "", "", "", "", ""}}));
        tipos = new TClientDataSet(QStringLiteral("tbTipos"), opener);
        tipos->FieldDefs().Add(QStringLiteral("TipoSolId"), ftInteger);
        tipos->FieldDefs().Add(QStringLiteral("NombreTSol"), ftString, 60);
        tipos->FieldDefs().Add(QStringLiteral("NombreCorto"), ftString, 10);
        tipos->CreateDataSet();
        for (const auto& [id, name] : std::vector<std::pair<int, const char*>>{{1, "PETICION"}, {2, "QUEJA"}, {3, "RECLAMO"},
                                                                             {5, "SUGERENCIA"}, {9, "DESARROLLO"}})
            tipos->AppendRecord({id, QString::fromLatin1(name), QString::fromLatin1(name).left(3)});
    }
    void siteCentral()
    {
        central.setRequireSession(false);
        central.start();
        setIniParam(QStringLiteral("SOPORTE"), QStringLiteral("Server"), StandInServer::host(), getProgramIniFile());
        setIniParam(QStringLiteral("SOPORTE"), QStringLiteral("TCPPort"), QString::number(central.port()), getProgramIniFile());
    }
    void TearDown() override
    {
        central.stop();
        SupportFixture::TearDown();
    }
    // Opens the editor modally as the board does; `drive` runs once it shows.
    StringList editor(const QStringList& lines, std::function<void(CatalogEditorForm&)> drive)
    {
        onModal(QStringLiteral("TfrmSupportRequestsEdit"), [drive](TfrmBase& form) {
            auto* e = dynamic_cast<CatalogEditorForm*>(&form);
            ASSERT_NE(e, nullptr);
            drive(*e);
        });
        StringList params;
        for (const QString& l : lines)
            params.add(l);
        params.addObject(QStringLiteral("TipoSol"), tipos);
        StringList got;
        TfrmBase* form = opener->CreateNewForm(QString::fromLatin1(kLibrary), QStringLiteral("TfrmSupportRequestsEdit"), &params,
                                               [&got](QObject*, StringList& r) { got.setText(r.text()); for (int i = 0; i < r.count(); ++i) if (r.objects(i)) got.setObject(i, r.objects(i)); });
        if (form)
            form->showModal();
        return got;
    }
    static QStringList typeValues(CatalogEditorForm& e)
    {
        auto* combo = fd::find<ImageComboBox>(&e, QStringLiteral("dbTipoSolId"));
        QStringList out;
        for (int i = 0; i < combo->Items().Count(); ++i)
            out << combo->Items()[i].Value;
        return out;
    }

    TClientDataSet* tipos = nullptr;
    StandInServer central;
};

TEST_F(RequestEditor, ANewRequestOfACustomerSiteStartsWithTheUsersNameAndSavesOnTheCentralServer)
{
    siteCentral();
    central.on(QStringLiteral("TConsole.getSolicitud"), solicitud({}));
    central.on(QStringLiteral("TConsole.ActualizarSolicitud"),
               solicitud({{90, "NO IMPRIME", "DESC", 1, 7, "CA", 7, "APEREZ", "ANA PEREZ", "ANA PEREZ", 0, "S-77", 0, "", "", "", "", ""}}));
    const StringList results = editor({"Operacion=0", "TicketId=0", "LicenciaId=S-77"}, [&](CatalogEditorForm& e) {
        TClientDataSet* rec = e.tbRegistro();
        EXPECT_EQ(rec->FieldByName(QStringLiteral("TipoSolId"))->AsInteger(), 1);
        EXPECT_EQ(rec->FieldByName(QStringLiteral("Prioridad"))->AsInteger(), 7);
        EXPECT_EQ(rec->FieldByName(QStringLiteral("LicenciaNro"))->AsString(), "S-77");
        EXPECT_EQ(rec->FieldByName(QStringLiteral("NombreUsrS"))->AsString(), "ANA PEREZ");
        EXPECT_EQ(rec->FieldByName(QStringLiteral("SolicitaId"))->AsInteger(), 7);
        EXPECT_FALSE(e.control(QStringLiteral("dbProyecto"))->isVisibleTo(&e));
        EXPECT_FALSE(e.control(QStringLiteral("dbCodigoUsr"))->isVisibleTo(&e));
        fd::clickButton(&e, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.texts().join('\n'), "No se ha especificado el Asunto del PQRSF");
        fd::find<TextEdit>(&e, QStringLiteral("dbAsunto"))->setText(QStringLiteral("NO IMPRIME"));
        fd::clickButton(&e, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.texts().last(), "No se ha especificado la descripción del PQRSF");
        fd::find<Memo>(&e, QStringLiteral("dbDescripcion"))->setText(QStringLiteral("DESC"));
        e.btAceptarClick();
    });
    EXPECT_EQ(results.values(QStringLiteral("Operacion")), "0");
    EXPECT_NE(TfrmBase::getClientDataSet(results, QStringLiteral("Solicitud")), nullptr);
    const QList<StandInRequest> saves = central.requests(QStringLiteral("TConsole.ActualizarSolicitud"));
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves.first().param(QStringLiteral("Operacion")), "0");
    EXPECT_TRUE(calls(QStringLiteral("TConsole.ActualizarSolicitud")).isEmpty());
}

TEST_F(RequestEditor, UsersOutsideTheStaffAreOfferedOnlyTheCustomersTypes)
{
    // Type 9 is listed by the server but not offered; the staff's test below sees it.
    permisos(QStringLiteral("RUN=S,MOD=S"));
    editor({"Operacion=0", "TicketId=0"}, [&](CatalogEditorForm& e) {
        EXPECT_EQ(typeValues(e), (QStringList{"1", "2", "5"}));
        fd::clickButton(&e, QStringLiteral("btCerrar"));
    });
    // Modifying offers the internal activity first.
    reply(QStringLiteral("TConsole.getSolicitud"),
          solicitud({{90, "A", "D", 0, 7, "CA", 7, "APEREZ", "ANA PEREZ", "", 7, "", 0, "", "", "", "", ""}}));
    editor({"Operacion=1", "TicketId=90"}, [&](CatalogEditorForm& e) {
        EXPECT_EQ(typeValues(e).first(), "0");
        fd::clickButton(&e, QStringLiteral("btCerrar"));
    });
}

// The customer of a new request is chosen only by support staff holding "CLI".
struct CustomerCase {
    const char* rights;
    bool cliente;
};

class RequestCustomer : public RequestEditor, public ::testing::WithParamInterface<CustomerCase> {};

TEST_P(RequestCustomer, TheCustomerIsChosenOnlyByStaffWithTheRight)
{
    permisos(QString::fromLatin1(GetParam().rights));
    bool shown = false;
    editor({"Operacion=0", "TicketId=0"}, [&](CatalogEditorForm& e) {
        shown = true;
        for (const char* name : {"dbNumeroNit", "dbNombreTerc", "lbNumeroNit"}) {
            auto* w = e.findChild<QWidget*>(QString::fromLatin1(name));
            ASSERT_NE(w, nullptr) << name;
            EXPECT_EQ(w->isEnabled(), GetParam().cliente) << name;
        }
    });
    EXPECT_TRUE(shown);
}

INSTANTIATE_TEST_SUITE_P(Rights, RequestCustomer,
                         ::testing::Values(CustomerCase{"RUN=S,MOD=S,STF=S,CLI=S", true},
                                           CustomerCase{"RUN=S,MOD=S,STF=S", false},
                                           CustomerCase{"RUN=S,MOD=S,CLI=S", false}));

TEST_F(RequestEditor, AnInternalActivityIsANewRequestOfTypeZeroAttendedByTheUser)
{
    editor({"Operacion=5", "TicketId=0"}, [&](CatalogEditorForm& e) {
        TClientDataSet* rec = e.tbRegistro();
        EXPECT_EQ(rec->FieldByName(QStringLiteral("TipoSolId"))->AsInteger(), 0);
        EXPECT_EQ(rec->FieldByName(QStringLiteral("EjecutaId"))->AsInteger(), 7);
        EXPECT_FALSE(e.control(QStringLiteral("dbTipoSolId"))->isEnabled());
        EXPECT_EQ(typeValues(e), (QStringList{"0", "1", "2", "3", "5", "9"}));
        EXPECT_TRUE(e.control(QStringLiteral("dbNombreUsrS"))->isVisibleTo(&e));
        EXPECT_FALSE(e.control(QStringLiteral("dbCodigoUsr"))->isVisibleTo(&e));
        EXPECT_TRUE(e.control(QStringLiteral("dbNumeroNit"))->isEnabled());
        fd::find<TextEdit>(&e, QStringLiteral("dbAsunto"))->setText(QStringLiteral("REUNION"));
        fd::find<Memo>(&e, QStringLiteral("dbDescripcion"))->setText(QStringLiteral("COMITE"));
        e.btAceptarClick();
    });
    EXPECT_EQ(calls(QStringLiteral("TConsole.ActualizarSolicitud")).last().param(QStringLiteral("Operacion")), "0");
    EXPECT_EQ(savedRecord(QStringLiteral("TConsole.ActualizarSolicitud")).value(QStringLiteral("TipoSolId")).toInt(), 0);
}

TEST_F(RequestEditor, AClosingRequestOpensReadOnly)
{
    reply(QStringLiteral("TConsole.getSolicitud"),
          solicitud({{90, "A", "D", 1, 7, "SC", 7, "APEREZ", "ANA PEREZ", "", 7, "", 0, "", "", "", "", ""}}));
    editor({"Operacion=1", "TicketId=90"}, [&](CatalogEditorForm& e) {
        EXPECT_FALSE(e.btAceptar()->isEnabled());
        for (const char* name : {"dbAsunto", "dbDescripcion", "dbTipoSolId", "dbPrioridad", "dbProducto"})
            EXPECT_FALSE(e.control(QString::fromLatin1(name))->isEnabled()) << name;
        fd::clickButton(&e, QStringLiteral("btCerrar"));
    });
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getSolicitud")), QStringList{"TicketId=90"});
}

TEST_F(RequestEditor, UnknownRequesterAndCustomerCodesAreRefused)
{
    reply(QStringLiteral("TConsole.getUsuarioGenXCod"), Reply().table("result", {"UsuarioId:I", "NombreUsr"}, {}));
    reply(QStringLiteral("TContable.getTerceroXNit"), Reply().table("result", {"TerceroId:I", "NombreTerc"}, {}));
    editor({"Operacion=5", "TicketId=0"}, [&](CatalogEditorForm& e) {
        fd::find<LookupComboBox>(&e, QStringLiteral("dbCodigoUsr"))->setEnabled(true);
        EXPECT_EQ(enterCode(&e, QStringLiteral("dbNumeroNit"), QStringLiteral("9")),
                  "El Número de Identificación especificado no es válido");
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getTerceroXNit")), QStringList{"NumeroNit=9"});
        EXPECT_EQ(enterCode(&e, QStringLiteral("dbCodigoUsr"), QStringLiteral("ZZ")),
                  "El código de usuario especificado no es un usuario válido");
        EXPECT_EQ(lastParams(QStringLiteral("TConsole.getUsuarioGenXCod")), QStringList{"CodigoUsr=ZZ"});
        reply(QStringLiteral("TContable.getTerceroXNit"),
              Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{31, "CLINICA NORTE"}}));
        EXPECT_EQ(enterCode(&e, QStringLiteral("dbNumeroNit"), QStringLiteral("900")), "");
        EXPECT_EQ(e.tbRegistro()->FieldByName(QStringLiteral("TerceroId"))->AsInteger(), 31);
        EXPECT_EQ(e.tbRegistro()->FieldByName(QStringLiteral("NombreTerc"))->AsString(), "CLINICA NORTE");
        fd::clickButton(&e, QStringLiteral("btCerrar"));
    });
}

// --- the board's search dialog

class RequestSearch : public SupportFixture {
protected:
    void SetUp() override
    {
        SupportFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,STF=S"));
        reply(QStringLiteral("TConsole.getLicenciaProductoSol"), Reply().table("result", {"LicenciaNro", "LicenciaSvr"}, {}));
        reply(QStringLiteral("TConsole.getSolicitudes"),
              Reply()
                  .table("result", {"TicketId:I", "Estado:S2"}, {{9, "AC"}})
                  .table("TipoSol", {"TipoSolId:I", "NombreTSol", "NombreCorto"}, {{1, "PETICION", "PET"}, {2, "QUEJA", "QJA"}}));
        board = dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmSupportRequestsView")));
    }
    // Runs "Buscar"; `drive` fills the dialog and accepts or cancels it.
    void search(std::function<void(TfrmBase&)> drive)
    {
        // Kept after the first search: shown again, not made again.
        fd::whenModal([drive](QWidget* modal) {
            ASSERT_NE(modal, nullptr);
            auto* dialog = modal->objectName() == QLatin1String("frmSupportRequestsFind")
                               ? qobject_cast<TfrmBase*>(modal)
                               : modal->findChild<TfrmBase*>(QStringLiteral("frmSupportRequestsFind"));
            ASSERT_NE(dialog, nullptr);
            drive(*dialog);
        });
        ASSERT_TRUE(run(board, QStringLiteral("acBuscar")));
    }
    CatalogListForm* board = nullptr;
};

TEST_F(RequestSearch, TheCriteriaGoInOrderAndTheListReloadsWithThem)
{
    ASSERT_NE(board, nullptr) << messages.texts().join('\n').toStdString();
    QStringList lines;
    search([&](TfrmBase& d) {
        fd::find<DateEdit>(&d, QStringLiteral("edFechaIni"))->setDate(QDateTime(QDate(2024, 3, 1), QTime()));
        fd::find<DateEdit>(&d, QStringLiteral("edFechaFin"))->setDate(QDateTime(QDate(2024, 3, 15), QTime()));
        fd::find<ImageComboBox>(&d, QStringLiteral("cbEstado"))->setItemIndex(1);
        fd::clickButton(&d, QStringLiteral("btBuscar"));
        lines = d.Results().toStringList();
    });
    EXPECT_EQ(lines, (QStringList{"FECHAINI=01/03/2024", "FECHAFIN=15/03/2024", "ESTADO=SA", "DISTRIBUIDOR=N"}));
    const QString params = calls(QStringLiteral("TConsole.getSolicitudes")).last().param(QStringLiteral("Params"));
    EXPECT_TRUE(params.contains(QLatin1String("[[null,null,null,1709251200,1710460800")) ||
                params.contains(QLatin1String("1709251200")))
        << s(params);
    EXPECT_EQ(board->dataset(QStringLiteral("tbParams"))->RecordCount(), 1);

    // Shown again with the last criteria; all the states and no dates send no such lines.
    search([&](TfrmBase& d) {
        EXPECT_EQ(fd::find<ImageComboBox>(&d, QStringLiteral("cbEstado"))->ItemIndex(), 1);
        EXPECT_EQ(fd::find<DateEdit>(&d, QStringLiteral("edFechaIni"))->Date().date(), QDate(2024, 3, 1));
        fd::find<ImageComboBox>(&d, QStringLiteral("cbEstado"))->setItemIndex(0);
        fd::find<DateEdit>(&d, QStringLiteral("edFechaIni"))->setDate(QDateTime());
        fd::find<DateEdit>(&d, QStringLiteral("edFechaFin"))->setDate(QDateTime());
        fd::find<SpinEdit>(&d, QStringLiteral("edTicketId"))->setValue(9);
        fd::find<ImageComboBox>(&d, QStringLiteral("cbTipoSol"))->setItemIndex(2);
        fd::clickButton(&d, QStringLiteral("btBuscar"));
        lines = d.Results().toStringList();
    });
    EXPECT_EQ(lines, (QStringList{"TICKETID=9", "TIPOSOLID=2", "DISTRIBUIDOR=N"}));

    // Cancel changes nothing.
    const int loads = calls(QStringLiteral("TConsole.getSolicitudes")).size();
    search([&](TfrmBase& d) { fd::clickButton(&d, QStringLiteral("btCerrar")); });
    EXPECT_EQ(calls(QStringLiteral("TConsole.getSolicitudes")).size(), loads);
    EXPECT_EQ(board->dataset(QStringLiteral("tbParams"))->FieldByName(QStringLiteral("TicketId"))->AsInteger(), 9);
}

} // namespace
} // namespace srtest
