// The line dialog of a contract's cost-centre distribution ("Centro de Costo"): a line
// editor (LineEditorMode) on a copy of the contract editor's focused line, handing the line
// back with the operation (0 add, 1 change, 2 remove); nothing is sent to the server but
// the look-up of the cost centre. The contract editor checks the total when the contract
// is saved.
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "payroll/employmentcontracts/dmEmploymentContractsUnt.h"
#include "platform/data/ClientDataSet.h"

#include <QWidget>

namespace {

// A share below nothing is no share of the cost: refused like an empty one. (Above 100
// passes here: the contract checks the total.)
void participacion(CatalogEditorForm& AForm)
{
    const TField* part = AForm.tbRegistro()->FindField(QStringLiteral("Participacion"));
    if (part && !part->IsNull() && part->AsFloat() < 0)
        RaiseException(AForm.control(QStringLiteral("dbParticipacion")),
                       QStringLiteral("No se ha especificado la participación del centro de costo"));
}

const CatalogEditorSpec kCCos{
    .formClass = "TfrmEmploymentContractsCCos",
    .caption = "Centro de Costo",
    .page = " Centro de Costo ",
    .dataModule = makeEmploymentContractsData,
    .load = {.target = "tbCenCos"},
    .fields = {{.objectName = "dbCodigoProy", .field = "CodigoProy", .label = "Centro Costo :",
                .kind = EditorKind::Lookup, .lookup = "BuscarProyecto", .nameField = "NombreProy", .upperCase = true},
               {.objectName = "dbParticipacion", .field = "Participacion", .label = "Participación :",
                .kind = EditorKind::Calc, .format = "0.0000"}},
    .required = {{.objectName = "dbCodigoProy", .message = "No se ha especificado el Centro de Costo"},
                 {.objectName = "dbParticipacion", .message = "No se ha especificado la participación del centro de costo"}},
    .checks = {{.objectName = "dbCodigoProy", .cls = "TContable", .method = "getProyectoXCodigo",
                .params = {{.src = CodeCheckParam::Text, .name = "CodigoProy"}}, .mustContain = ".",
                .mustContainMessage = "Solo se permite movimientos con proyectos Auxiliares.El proyecto especificado "
                                      "no permite movimientos.",
                .refusals = {{.kind = CodeRefusal::NoRow, .message = "El Código de Proyecto especificado no es válido"}},
                .assign = {{"ProyectoId", "ProyectoId"}, {"NombreProy", "NombreProy"}}}},
    .line = LineEditorSpec{.rowName = "CCosto", .deleteVerb = "Retirar "},
    .extraChecks = participacion,
};

class TfrmEmploymentContractsCCos : public CatalogEditorForm {
public:
    explicit TfrmEmploymentContractsCCos(QObject* AOwner = nullptr) : CatalogEditorForm(kCCos, AOwner) {}

protected:
    void afterBuild() override
    {
        if (QWidget* part = control(QStringLiteral("dbParticipacion")))
            part->setToolTip(QStringLiteral("Porcentaje de participación en el gasto/costo del empleado"));
        // A contract whose distribution was not loaded still takes a first line of its layout.
        TClientDataSet* rec = tbRegistro();
        rec->FieldDefs().Clear();
        rec->FieldDefs().Add(QStringLiteral("ProyectoId"), ftInteger);
        rec->FieldDefs().Add(QStringLiteral("CodigoProy"), ftString, 20);
        rec->FieldDefs().Add(QStringLiteral("NombreProy"), ftString, 120);
        rec->FieldDefs().Add(QStringLiteral("Participacion"), ftFloat);
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmEmploymentContractsCCos);
