// The line dialog of a contract's cost-centre distribution ("Centro de Costo"): it works
// on a copy of the contract editor's focused line and hands the line back with the
// operation (0 add, 1 change, 2 remove); nothing is sent to the server but the look-up
// of the cost centre. The contract editor checks the total when the contract is saved.
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "payroll/employmentcontracts/dmEmploymentContractsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/PageControl.h"

#include <QPushButton>

namespace {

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
    .checks = {{.objectName = "dbCodigoProy", .cls = "TContable", .method = "getProyectoXCodigo",
                .params = {{.src = CodeCheckParam::Text, .name = "CodigoProy"}}, .mustContain = ".",
                .mustContainMessage = "Solo se permite movimientos con proyectos Auxiliares.El proyecto especificado "
                                      "no permite movimientos.",
                .refusals = {{.kind = CodeRefusal::NoRow, .message = "El Código de Proyecto especificado no es válido"}},
                .assign = {{"ProyectoId", "ProyectoId"}, {"NombreProy", "NombreProy"}}}},
    .inert = true,
};

class TfrmEmploymentContractsCCos : public CatalogEditorForm {
public:
    explicit TfrmEmploymentContractsCCos(QObject* AOwner = nullptr) : CatalogEditorForm(kCCos, AOwner) {}

    void doCreateForm(StringList& AParams) override
    {
        FCCosto = getClientDataSet(AParams, QStringLiteral("CCosto"));
        CatalogEditorForm::doCreateForm(AParams);
    }

protected:
    void afterBuild() override
    {
        if (QWidget* part = control(QStringLiteral("dbParticipacion")))
            part->setToolTip(QStringLiteral("Porcentaje de participación en el gasto/costo del empleado"));
        // A copy of the opener's line, with the layout of its lines.
        TClientDataSet* rec = tbRegistro();
        if (FCCosto && FCCosto->Active() && !FCCosto->IsEmpty())
            CopyRecordCDS(FCCosto, rec, true);
        else if (FCCosto && FCCosto->Active())
            CreateFromDataSet(FCCosto, rec);
        if (!rec->Active()) {
            rec->FieldDefs().Add(QStringLiteral("ProyectoId"), ftInteger);
            rec->FieldDefs().Add(QStringLiteral("CodigoProy"), ftString, 20);
            rec->FieldDefs().Add(QStringLiteral("NombreProy"), ftString, 120);
            rec->FieldDefs().Add(QStringLiteral("Participacion"), ftFloat);
            rec->CreateDataSet();
        }
        switch (FOperacion()) {
        case rcAdd:
            rec->EmptyDataSet();
            rec->Append();
            rec->Post();
            break;
        case rcDel:
            setControlEnabled(tsCaptura(), false);
            setCaption(QStringLiteral("Retirar ") + spec().caption + QStringLiteral("?"));
            break;
        default:
            break;
        }
        dsRegistro()->SetDataSet(rec);
        btAceptar()->disconnect();
        connect(btAceptar(), &QPushButton::clicked, this, guardedSlot([this](bool) { Aceptar(); }));
    }

private:
    void Aceptar()
    {
        if (QWidget* focused = focusWidget(); focused && isAncestorOf(focused))
            VerificarOnExits(focused);
        recheckCodeBoxes(this);
        if (FOperacion() != rcDel) {
            VerificarRequerido(requireControl(QStringLiteral("dbCodigoProy")),
                               QStringLiteral("No se ha especificado el Centro de Costo"));
            VerificarRequerido(requireControl(QStringLiteral("dbParticipacion")),
                               QStringLiteral("No se ha especificado la participación del centro de costo"));
        }
        TClientDataSet* rec = tbRegistro();
        if (rec->State() == dsEdit || rec->State() == dsInsert)
            rec->Post();
        AddResultParam(QStringLiteral("CCosto"), rec, true);
        AddResultParam(QStringLiteral("Operacion"), int(FOperacion()));
        Close(mrOk);
    }

    TClientDataSet* FCCosto = nullptr;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmEmploymentContractsCCos);
