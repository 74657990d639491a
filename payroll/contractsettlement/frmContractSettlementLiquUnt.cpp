// "Liquidación de Contrato" (editor): the employee whose contract in force is settled, the
// dates, the termination cause and a description; on accept the server liquidates the
// contract (again, for a settlement already made) and its error list, when it has one,
// is saved and opened as a text file. Opened with Operacion 3 it voids the settlement.
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "payroll/common/EventListKit.h"
#include "payroll/contractsettlement/dmContractSettlementUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/DataEditor.h"

#include <QPushButton>

namespace {

const CatalogEditorSpec kLiqu{
    .formClass = "TfrmContractSettlementLiqu",
    .caption = "Liquidación de Contrato",
    .page = " Liquidación de Contrato ",
    .dataModule = makeContractSettlementData,
    .keys = {"LiquidaId"},
    .load = {.method = "getLiquidacionYContrato", .params = {ctx("LiquidaId")}, .sides = {{"Contrato", "tbContrato"}}},
    .fields = {{.objectName = "dbTerceroId", .field = "NumeroNit", .label = "&Identificación :", .kind = EditorKind::Lookup,
                .lookup = "BuscarTercero", .lookupParams = {{"TipoTerc", constant("E")}}, .upperCase = true},
               {.field = "FechaLiq", .label = "Fecha  &Liquidación :", .kind = EditorKind::Date},
               {.field = "FechaFinal", .label = "Fecha &Final :", .kind = EditorKind::Date},
               {.objectName = "lbFechaFinal", .kind = EditorKind::Display,
                .text = "Fecha de finalización del contrato de trabajo", .beside = true},
               {.objectName = "dbCausaRet", .field = "CodigoRet", .label = "&Causa de Retiro :",
                .kind = EditorKind::Lookup, .lookup = "BuscarCausaRet", .nameField = "NombreRet", .upperCase = true},
               {.field = "Descripcion", .label = "&Descripción :", .kind = EditorKind::Memo},
               // The contract in force, shown only.
               {.objectName = "dbNombreTerc", .field = "NombreTerc", .label = "Nombre :", .kind = EditorKind::Display,
                .dataset = "tbContrato"},
               {.objectName = "dbSalario", .field = "Salario", .label = "Sueldo :", .kind = EditorKind::Calc,
                .format = "#,##0.00;-#,##0.00;#", .dataset = "tbContrato"},
               {.objectName = "dbTipoContrato", .field = "TipoContrato", .label = "Tipo Contrato :",
                .kind = EditorKind::ImageCombo,
                .source = {.dataset = "tbTipoCont", .descFields = {"NombreTipo"}, .valueField = "TipoCont"},
                .dataset = "tbContrato"},
               {.objectName = "dbTipoSalario", .field = "TipoSalario", .label = "Tipo Salario :",
                .kind = EditorKind::ImageCombo,
                .source = {.dataset = "tbTipoSal", .descFields = {"NombreTipo"}, .valueField = "TipoSal"},
                .dataset = "tbContrato"},
               {.objectName = "dbCodigoCar", .field = "CodigoCar", .label = "Cargo :", .kind = EditorKind::Lookup,
                .lookup = "BuscarCargo", .nameField = "NombreCar", .dataset = "tbContrato"},
               {.objectName = "dbCodigoProy", .field = "CodigoProy", .label = "Centro Costo :", .kind = EditorKind::Lookup,
                .lookup = "BuscarProyecto", .nameField = "NombreProy", .dataset = "tbContrato"},
               {.objectName = "dbTipoNomId", .field = "TipoNomId", .label = "Tipo Nómina :", .kind = EditorKind::ImageCombo,
                .source = {.dataset = "tbContrato", .descFields = {"NombreTNom"}, .valueField = "TipoNomId"},
                .dataset = "tbContrato"},
               {.objectName = "dbFechaVacacion", .field = "FechaVacacion", .label = "F. Vacaciones :",
                .kind = EditorKind::Date, .dataset = "tbContrato"},
               {.objectName = "dbFechaIngreso", .field = "FechaIngreso", .label = "Fecha  Ingreso :",
                .kind = EditorKind::Date, .dataset = "tbContrato"}},
    .lockedOnModify = {"dbTerceroId"},
    .checks = {{.objectName = "dbTerceroId", .cls = "TNomina", .method = "getContratoActivoXNit",
                .params = {{.src = CodeCheckParam::Text, .name = "NumeroNit"}}, .target = "tbContrato",
                .refusals = {{.kind = CodeRefusal::NoRow,
                              .message = "El Número de Identificación especificado no es válido o no tiene un Contrato "
                                         "de Trabajo Vigente"}},
                .assign = {{"ContratoId", "ContratoId"}, {"TerceroId", "TerceroId"}}},
               {.objectName = "dbCausaRet", .cls = "TNomina", .method = "getCausaRetXCodigo",
                .params = {{.src = CodeCheckParam::Text, .name = "CodigoRet"}},
                .refusals = {{.kind = CodeRefusal::NoRow, .message = "La causa de retiro especificada no es válida"}},
                .assign = {{"CausalId", "CausalId"}, {"NombreRet", "NombreRet"}}}},
    .saveMethod = "LiquidarContrato",
    .resultName = "Liquidacion",
    .gate = fixedRule(kContractSettlementLibrary, "MOD"),
    .gateDisablesPage = true,
};

const QStringList kContrato{"dbNombreTerc", "dbSalario",   "dbTipoContrato",  "dbTipoSalario",
                            "dbCodigoCar",  "dbCodigoProy", "dbTipoNomId",     "dbFechaVacacion", "dbFechaIngreso"};

class TfrmContractSettlementLiqu : public CatalogEditorForm {
public:
    explicit TfrmContractSettlementLiqu(QObject* AOwner = nullptr) : CatalogEditorForm(kLiqu, AOwner) {}

    // "Aceptar": the void for Operacion 3, else the checks and the liquidation.
    void Aceptar();

protected:
    void afterBuild() override;
    void afterLoad() override;
    void onNewRecord(TClientDataSet& rec) override;

private:
    TClientDataSet* contrato() { return dataset(QStringLiteral("tbContrato")); }
    void CargarTiposNomina();
    void btAnularClick();
};

void TfrmContractSettlementLiqu::afterBuild()
{
    if (TdmBase* dm = dmData(); dm && dm->sessionFlag(QStringLiteral("PresuptoOf")))
        static_cast<TdmContractSettlement*>(dmLocal())->AplicarTipoContratoOficial();
    for (const QString& name : kContrato)
        if (QWidget* w = control(name))
            w->setEnabled(false);
    // The employee's contract in force: its payroll types, and a word on apprentices.
    if (DataEditor* empleado = editor(QStringLiteral("dbTerceroId"))) {
        auto check = empleado->OnValidate;
        empleado->OnValidate = [this, check](QVariant& AValue, QString& AErrorText, bool& AError) {
            if (check)
                check(AValue, AErrorText, AError);
            if (AError || AValue.toString().trimmed().isEmpty() || contrato()->IsEmpty())
                return;
            CargarTiposNomina();
            const int tipo = contrato()->FieldByName(QStringLiteral("TipoContrato"))->AsInteger();
            if (tipo == 3 || tipo == 4)
                MessageService::instance().messageDlg(
                    QStringLiteral("Advetencia: El Numero de Identificación especificado coincide con un contrato de "
                                   "aprendizaje SENA. Seguro que quiere continuar?"),
                    mtInformation, mbOK, mbOK);
        };
    }
    // Accept liquidates (or voids) through calls of its own: the liquidation answers an
    // error list beside the row.
    disconnect(btAceptar(), nullptr, this, nullptr);
    connect(btAceptar(), &QPushButton::clicked, this, [this] { guarded([this] { Aceptar(); }); });
}

void TfrmContractSettlementLiqu::onNewRecord(TClientDataSet& rec)
{
    CatalogEditorForm::onNewRecord(rec);
    rec.FieldByName(QStringLiteral("FechaLiq"))->SetAsDateTime(naive::today());
    // The list passes the settlement it had focused: its employee's contract is not the
    // new one's, which comes with the identification typed.
    if (TClientDataSet* panel = contrato(); panel && panel->Active())
        panel->EmptyDataSet();
}

void TfrmContractSettlementLiqu::afterLoad()
{
    CatalogEditorForm::afterLoad();
    CargarTiposNomina();
    applyEventOperation(*this, false);
}

void TfrmContractSettlementLiqu::CargarTiposNomina()
{
    if (TClientDataSet* rows = contrato(); rows && rows->Active()) {
        if (TField* salario = rows->FindField(QStringLiteral("Salario")))
            salario->SetDisplayFormat(QStringLiteral("#,##0.00;-#,##0.00;#"));
        fillFromDataSet(editor(QStringLiteral("dbTipoNomId")), *rows,
                        {.dataset = "tbContrato", .descFields = {"NombreTNom"}, .valueField = "TipoNomId"});
    }
}

void TfrmContractSettlementLiqu::Aceptar()
{
    if (!btAceptar()->isEnabled())
        return;
    if (FOperacion() == rcAnl) {
        btAnularClick();
        return;
    }
    QWidget* focused = focusWidget();
    if (focused && isAncestorOf(focused))
        VerificarOnExits(focused);
    recheckCodeBoxes(this);
    VerificarRequerido(control(QStringLiteral("dbTerceroId")),
                       QStringLiteral("No se ha especificado la Identificación del Empleado"));
    VerificarRequerido(control(QStringLiteral("dbFechaFinal")),
                       QStringLiteral("No se ha especificado la Fecha final del Contrato"));
    VerificarRequerido(control(QStringLiteral("dbCausaRet")),
                       QStringLiteral("No se ha especificado la causa del Retiro del Empleado"));
    TClientDataSet* rec = tbRegistro();
    if (rec->State() == dsEdit || rec->State() == dsInsert)
        rec->Post();
    QString sinLista;
    {
        TTCPClientCall call(svrCont(), QStringLiteral("LiquidarContrato"), QStringLiteral("TNomina"));
        call->AddParam(QStringLiteral("Registro"), rec);
        call->AddParam(QStringLiteral("Operacion"), int(FOperacion()));
        // The stored settlement only: the table also holds the last code looked up.
        takeReplyTable(call.client(), tbTrabajo());
        // The settlement is made even when some concepts failed: their list is shown. The
        // server has stored it by now, so a list that cannot be brought or saved does not
        // undo it (accepting again would liquidate the contract once more).
        try {
            ServerFiles::saveStreamIfAny(call.client(), QStringLiteral("Errores"), QStringLiteral("Liquidación_Contrato"),
                                         QStringLiteral("txt"));
        } catch (const std::exception& e) {
            sinLista = QString::fromUtf8(e.what());
        }
    }
    AddResultParam(QStringLiteral("Liquidacion"), tbTrabajo(), true);
    AddResultParam(QStringLiteral("Operacion"), int(FOperacion()));
    if (!sinLista.isEmpty())
        MessageService::instance().messageDlg(
            QStringLiteral("La liquidación del contrato quedó registrada, pero no fue posible obtener la lista de errores "
                           "de la liquidación: ") + sinLista,
            mtWarning, mbOK, mbOK);
    // Stored: a list that fails to take it says so, and the editor still closes.
    CloseSaved(mrOk);
}

void TfrmContractSettlementLiqu::btAnularClick()
{
    {
        TTCPClientCall call(svrCont(), QStringLiteral("AnularLiqContrato"), QStringLiteral("TNomina"));
        call->AddParam(QStringLiteral("LiquidaId"), keyInt(QStringLiteral("LiquidaId")));
        takeReplyTable(call.client(), tbTrabajo());
    }
    // The voided row replaces the list's.
    AddResultParam(QStringLiteral("Liquidacion"), tbTrabajo(), true);
    AddResultParam(QStringLiteral("Operacion"), int(rcMod));
    CloseSaved(mrOk);
}

} // namespace

QUORLA_REGISTER_FORM(TfrmContractSettlementLiqu);
