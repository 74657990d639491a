// "Procedimiento": one procedure line of a surgical report, edited on a copy of the
// report's line and handed back as "Producto" with the operation; the report saves it
// with the rest. The procedure must be an active service; the tariff comes from the
// admission's contract (the last one offered is taken), and the same service goes once
// on a report. A line no longer active opens read only.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "health/clinicalrecordforms/ClinicalRecordFormsForms.h"
#include "health/clinicalrecordforms/SurgicalLines.h"
#include "health/clinicalrecordforms/dmClinicalRecordFormsUnt.h"
#include "health/common/HealthChecks.h"
#include "health/common/ServiceLine.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QPushButton>

namespace {

using FormHelpers::fieldLargeInt;
using FormHelpers::fieldText;

const CatalogEditorSpec kQxEd{
    .formClass = QStringLiteral("TfrmClinicalRecordFormsQxEd"),
    .caption = QStringLiteral("Procedimiento"),
    .page = QStringLiteral(" Procedimiento "),
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmClinicalRecordForms(AOwner); },
    .keys = {"LastItemId", "ProgPyPId"},
    .load = {.target = QStringLiteral("tbDetalle")},
    .fields = {{.objectName = QStringLiteral("dbCodigoProc"), .field = QStringLiteral("CodigoProd"),
                .label = QStringLiteral("Procedimiento :"), .kind = EditorKind::Lookup,
                .lookup = QStringLiteral("BuscarProcedimiento"), .lookupParams = {{"ProgPyPId", ctx("ProgPyPId")}},
                .nameField = QStringLiteral("NombreProd"), .upperCase = true},
               {.objectName = QStringLiteral("dbCodigoTar"), .field = QStringLiteral("CodigoTar"),
                .label = QStringLiteral("Tarifa Aplicada :"), .kind = EditorKind::ImageCombo},
               {.objectName = QStringLiteral("dbCantidad"), .field = QStringLiteral("Cantidad"),
                .label = QStringLiteral("Cantidad :"), .kind = EditorKind::Calc, .format = QStringLiteral("#,##0.00")}},
    .lockedOnModify = {QStringLiteral("dbCodigoProc")},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = QStringLiteral("dbCodigoProc"),
                  .message = QStringLiteral("No se ha especificado el código de un procedimiento")},
                 {.objectName = QStringLiteral("dbCodigoTar"),
                  .message = QStringLiteral("No se ha especificado una Tarifa para el Procedimiento")}},
    .line = LineEditorSpec{.rowName = QStringLiteral("Detalle"), .resultName = QStringLiteral("Producto")},
};

const ProductCheckTexts kProcedimientoTexts{
    .notFound = QStringLiteral(
        "El código de Procedimiento especificado no fue encontrado o no esta disponible para este tipo de Ingreso"),
    .blocked = QStringLiteral("El servicio / producto especificado se encuentra bloqueado"),
    .notService = QStringLiteral("El código especificado no corresponde a un Servicio"),
};

class TfrmClinicalRecordFormsQxEd : public CatalogEditorForm {
public:
    explicit TfrmClinicalRecordFormsQxEd(QObject* AOwner) : CatalogEditorForm(kQxEd, AOwner) {}

    void doCreateForm(StringList& AParams) override
    {
        // The admission's contract, programme and service type travel with the line.
        if (TClientDataSet* ingreso = getClientDataSet(AParams, QStringLiteral("Ingreso")); ingreso && ingreso->Active()) {
            FIngresoId = fieldLargeInt(ingreso, QStringLiteral("IngresoId"));
            FContratoId = fieldLargeInt(ingreso, QStringLiteral("ContratoId"));
            FProgPyPId = fieldLargeInt(ingreso, QStringLiteral("ProgPyPId"));
            FTipoSerOt = fieldText(ingreso, QStringLiteral("TipoSerOt"));
        }
        AParams.insert(0, QStringLiteral("ProgPyPId=") + QString::number(FProgPyPId));
        CatalogEditorForm::doCreateForm(AParams);
        svrCont().CloseConexion();
    }

protected:
    void afterBuild() override
    {
        auto* dm = static_cast<TdmClinicalRecordForms*>(dmLocal());
        surgicallines::ensureLineFields(*tbRegistro());
        {
            auto close = FormHelpers::ScopeExit([this] { svrCont().CloseConexion(); });
            TTCPClientCall call(svrCont(), QStringLiteral("getContratoProy"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("ContratoId"), int64_t(FContratoId));
            call->AddParam(QStringLiteral("ProgPyPId"), int64_t(FProgPyPId));
            call->getDataSet(dm->tbContrato);
        }
        FTarifas = new TClientDataSet(this);
        FTarifas->setObjectName(QStringLiteral("tbTarifas"));
        CodeCheck check = productCheck(QStringLiteral("dbCodigoProc"), kProcedimientoTexts);
        check.target = QStringLiteral("tbProducto");
        check.assign = {{QStringLiteral("ProductoId"), QStringLiteral("ProductoId")},
                        {QStringLiteral("NombreProd"), QStringLiteral("NombreProd")},
                        {QStringLiteral("TipoRegId"), QStringLiteral("TipoRegId")},
                        {QStringLiteral("Concepto"), QStringLiteral("Concepto")}};
        check.after = [this](TClientDataSet& AProducto, DataEditor&) {
            const QString codigo = CargarListaTarifas(fieldLargeInt(&AProducto, QStringLiteral("ProductoId")));
            serviceline::put(tbRegistro(), "CodigoTar", codigo);
        };
        bindCodeCheck(*editor(QStringLiteral("dbCodigoProc")), std::move(check), codeCheckEnv());
    }

    void onNewRecord(TClientDataSet& ARec) override
    {
        serviceline::put(&ARec, "ItemId", keyInt(QStringLiteral("LastItemId")) + 1);
        serviceline::put(&ARec, "Cantidad", 1);
        serviceline::put(&ARec, "Estado", QStringLiteral("AC"));
        serviceline::put(&ARec, "PrecioId", serviceline::valueOf(static_cast<TdmClinicalRecordForms*>(dmLocal())->tbContrato, "PrecioId"));
    }

    void afterLoad() override
    {
        CatalogEditorForm::afterLoad();
        TClientDataSet* rec = tbRegistro();
        if (const qint64 producto = fieldLargeInt(rec, QStringLiteral("ProductoId")); producto > 0)
            CargarListaTarifas(producto);
        // A line no longer active cannot be changed.
        if (fieldText(rec, QStringLiteral("Estado")) != QLatin1String("AC")) {
            btAceptar()->setEnabled(false);
            tsCaptura()->setEnabled(false);
        }
    }

    void showEvent(QShowEvent* AEvent) override
    {
        CatalogEditorForm::showEvent(AEvent);
        if (QWidget* box = control(QStringLiteral("dbCodigoProc")); box && box->isEnabled() && box->isVisible())
            box->setFocus();
    }

    void extraChecks() override
    {
        TClientDataSet* rec = tbRegistro();
        QWidget* codigo = requireControl(QStringLiteral("dbCodigoProc"));
        if (codigo->isEnabled()
            && serviceline::linesHoldService(lineMode()->source(), fieldLargeInt(rec, QStringLiteral("ProductoId"))))
            RaiseException(codigo, QStringLiteral("El servicio especificado YA se encuentra cargado al Ingreso"));
        const QVariant cantidad = serviceline::valueOf(rec, "Cantidad");
        if (cantidad.isValid() && cantidad.toDouble() < 0)
            RaiseException(requireControl(QStringLiteral("dbCantidad")),
                           QStringLiteral("La cantidad especificada no es una cantidad válida"));
    }

    void beforeSave() override
    {
        TClientDataSet* rec = tbRegistro();
        serviceline::editRecord(rec);
        auto* tarifa = static_cast<ImageComboBox*>(requireControl(QStringLiteral("dbCodigoTar")));
        serviceline::put(rec, "Descripcion", tarifa->Items().descriptionOf(fieldText(rec, QStringLiteral("CodigoTar"))));
        serviceline::put(rec, "TipoSerId", FTipoSerOt);
    }

private:
    // The product's tariffs for the admission's contract into the tariff box; the code
    // of the last one.
    QString CargarListaTarifas(qint64 AProductoId)
    {
        auto close = FormHelpers::ScopeExit([this] { svrCont().CloseConexion(); });
        auto* tarifa = static_cast<ImageComboBox*>(requireControl(QStringLiteral("dbCodigoTar")));
        return serviceline::loadContractTariffs(svrCont(), FTarifas, *tarifa, AProductoId, FContratoId);
    }

    qint64 FIngresoId = 0;
    qint64 FContratoId = 0;
    qint64 FProgPyPId = 0;
    QString FTipoSerOt;
    TClientDataSet* FTarifas = nullptr;
};

} // namespace

TfrmBase* newTfrmClinicalRecordFormsQxEd(QObject* AOwner) { return new TfrmClinicalRecordFormsQxEd(AOwner); }
