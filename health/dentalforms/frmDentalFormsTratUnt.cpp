// "Tratamiento": one line of a consultation's treatment plan (a procedure and a
// description), edited on a copy of the opener's current line and handed back with the
// operation; nothing is saved here. A new line is the whole mouth's (tooth 99).
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "health/dentalforms/DentalFormsForms.h"
#include "health/dentalforms/DentalLines.h"
#include "health/dentalforms/dmDentalFormsUnt.h"
#include "platform/data/ClientDataSet.h"

#include <QLabel>

namespace {

CodeCheck procedimiento()
{
    return productCheck(QStringLiteral("dbCodigoProc"), kDentalProductTexts, QStringLiteral("getProductoXCodigoCCos"));
}

const CatalogEditorSpec kTrat{
    .formClass = "TfrmDentalFormsTrat",
    .caption = "Tratamiento",
    .page = "Tratamiento",
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmDentalForms(AOwner); },
    .keys = {"LastItemId"},
    .fields = {{.objectName = "dbDienteId", .field = "DatoTecn1", .label = "Pieza Dental :", .kind = EditorKind::Spin,
                .maxValue = 99},
               {.objectName = "dbCodigoProc", .field = "CodigoProd", .label = "Procedimiento :", .kind = EditorKind::Lookup,
                .lookup = "BuscarProcedimiento", .lookupParams = {{"ProgPyPId", constant("0")}}, .nameField = "NombreProd",
                .upperCase = true},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "Descripción :"}},
    .required = {{.objectName = "dbCodigoProc", .message = "No se ha especificado el Código del Procedimiento"}},
    .checks = {procedimiento()},
    .line = LineEditorSpec{.rowName = "Tratamiento"},
};

class TfrmDentalFormsTrat : public CatalogEditorForm {
public:
    explicit TfrmDentalFormsTrat(QObject* AOwner) : CatalogEditorForm(kTrat, AOwner) {}

protected:
    void afterBuild() override
    {
        control(QStringLiteral("dbDienteId"))->setEnabled(false);
        if (auto* nombre = findChild<QLabel*>(QStringLiteral("dbNombreProd")))
            nombre->setObjectName(QStringLiteral("lbNombreProc"));
        dentalLineFields(*tbRegistro(), false);
    }
    // A new line: the next number, the whole mouth.
    void onNewRecord(TClientDataSet& ARec) override
    {
        ARec.FieldByName(QStringLiteral("ItemId"))->SetAsInteger(keyInt(QStringLiteral("LastItemId")) + 1);
        ARec.FieldByName(QStringLiteral("DatoTecn1"))->SetAsInteger(99);
    }
};

} // namespace

TfrmBase* newTfrmDentalFormsTrat(QObject* AOwner) { return new TfrmDentalFormsTrat(AOwner); }
