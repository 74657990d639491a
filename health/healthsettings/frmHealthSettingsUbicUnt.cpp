// Locations of the sites: care areas of one service type and one cost centre, each
// with the warehouses it may draw from.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "health/healthsettings/dmHealthSettingsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>

namespace {

const CatalogListSpec kUbic{
    .formClass = "TfrmHealthSettingsUbic",
    .caption = "Ubicaciones x Sede",
    .editorClass = "TfrmHealthSettingsUbcE",
    .list = {.method = "getUbicaciones", .index = "CodigoSede"},
    .columns = {{.objectName = "tvDatosCodigoUbc", .field = "CodigoUbc", .caption = "Código"},
                {.objectName = "tvDatosNombreUbc", .field = "NombreUbc", .caption = "Nombre Ubicación"},
                {.objectName = "tvDatosNombreTSer", .field = "NombreTSer", .caption = "Tipo Servicio"},
                {.objectName = "tvDatosCodigoSede", .field = "CodigoSede", .caption = "Sede"},
                {.objectName = "tvDatosNombreSede", .field = "NombreSede", .caption = "Nombre Sede"},
                {.objectName = "tvDatosCodigoProy", .field = "CodigoProy", .caption = "C. Costo"},
                {.objectName = "tvDatosNombreProy", .field = "NombreProy", .caption = "Nombre C. Costo"}},
    .editorParams = {opLine(), rowLine("UbicacionId")},
    .keyFields = {"UbicacionId"},
    .resultName = "Ubicacion",
    .gates = {{.rule = byOption("UBC"), .withheld = ActionSet(Act::All)}},
    .dataModule = makeHealthSettingsData,
};

CodeCheck ubicProyectoCheck()
{
    CodeCheck c;
    c.objectName = QStringLiteral("dbCodigoProy");
    c.cls = QStringLiteral("TContable");
    c.method = QStringLiteral("getProyectoXCodigo");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoProy")}};
    // Only auxiliary cost centres (their codes hold a point) take entries.
    c.mustContain = QStringLiteral(".");
    c.mustContainMessage = QStringLiteral(
        "Solo se permite movimientos con proyectos Auxiliares.El proyecto especificado no permite captura de registros");
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("El Código de Proyecto especificado no es válido")}};
    c.preClear = {QStringLiteral("ProyectoId")};
    c.clearWhenEmpty = true;
    c.assign = {{QStringLiteral("ProyectoId"), QStringLiteral("ProyectoId")}, {QStringLiteral("NombreProy"), QStringLiteral("NombreProy")}};
    return c;
}

const CatalogEditorSpec kUbcE{
    .formClass = "TfrmHealthSettingsUbcE",
    .caption = "Ubicación",
    .page = " Ubicación ",
    .dataModule = makeHealthSettingsData,
    .keys = {"UbicacionId"},
    .load = {.method = "getUbicacionParam", .params = {ctx("UbicacionId")}, .sides = {{"Servicios", "Servicios"}, {"Sedes", "Sedes"}}},
    .fields = {{.objectName = "dbCodigoUbc", .field = "CodigoUbc", .label = "Código :", .kind = EditorKind::Upper},
               {.objectName = "dbNombreUbc", .field = "NombreUbc", .label = "Nombre :"},
               {.objectName = "dbTipoSerId", .field = "TipoSerId", .label = "Tipo Servicio :", .kind = EditorKind::ImageCombo,
                .source = {.dataset = "Servicios", .descFields = {"NombreTSer"}, .valueField = "TipoSerId"}},
               {.objectName = "dbSedeId", .field = "SedeId", .label = "Sede :", .kind = EditorKind::ImageCombo,
                .source = {.dataset = "Sedes", .descFields = {"NombreSede"}, .valueField = "SedeId"}},
               {.objectName = "dbCodigoProy", .field = "CodigoProy", .label = "Centro de Costo :", .kind = EditorKind::Lookup,
                .lookup = "BuscarProyecto", .nameField = "NombreProy", .upperCase = true}},
    .required = {{.objectName = "dbCodigoUbc", .message = "No se ha especificado un Código para Ubicación"},
                 {.objectName = "dbTipoSerId", .message = "No se ha especificado el tipo de Servicio"},
                 {.objectName = "dbNombreUbc", .message = "No se ha especificado un Nombre para Ubicación"},
                 {.objectName = "dbSedeId", .message = "No se ha especificado una sede para el registro de la Ubicación"}},
    .checks = {ubicProyectoCheck()},
    .picks = {{.objectName = "dbCodigoProy", .library = "COSTCENTRES.BPL", .cls = "TfrmCostCentresView"}},
    .saveMethod = "ActualizarUbicacion",
    .resultName = "Ubicacion",
    .gate = byOption("UBC"),
};

// The warehouses the location may use: a check list of the warehouses not on
// consignment, kept in the record as their ids joined by ",".
class TfrmHealthSettingsUbcE : public CatalogEditorForm {
public:
    explicit TfrmHealthSettingsUbcE(QObject* AOwner = nullptr) : CatalogEditorForm(kUbcE, AOwner) {}

protected:
    void afterBuild() override
    {
        auto* grid = static_cast<QGridLayout*>(tsCaptura()->layout());
        const int row = grid->rowCount();
        auto* label = new QLabel(QStringLiteral("Bodegas :"), tsCaptura());
        label->setObjectName(QStringLiteral("lbBodegas"));
        grid->addWidget(label, row, 0, Qt::AlignTop);
        clBodegas = new CheckListBox(tsCaptura(), QStringLiteral("clBodegas"));
        grid->addWidget(clBodegas, row, 1, 1, 2);
    }

    void afterLoad() override
    {
        CatalogEditorForm::afterLoad();
        TClientDataSet* bodegas = static_cast<TdmHealthSettings*>(dmLocal())->tbBodegas;
        {
            TTCPClientCall call(svrCont(), QStringLiteral("getBodegasNOConsigna"), QStringLiteral("TInventar"));
            call->getDataSet(bodegas);
        }
        TClientDataSet* rec = tbRegistro();
        TField* guardadas = rec->FindField(QStringLiteral("Bodegas"));
        const QString lista = QLatin1Char(',') + (guardadas ? guardadas->AsString() : QString()) + QLatin1Char(',');
        clBodegas->clear();
        for (bodegas->Active() ? bodegas->First() : void(); bodegas->Active() && !bodegas->Eof(); bodegas->Next()) {
            const int id = bodegas->FieldByName(QStringLiteral("BodegaId"))->AsInteger();
            const int i = clBodegas->addItem(bodegas->FieldByName(QStringLiteral("CodigoBod"))->AsString() + QStringLiteral(" - ") +
                                                 bodegas->FieldByName(QStringLiteral("NombreBod"))->AsString(),
                                             QString::number(id),
                                             lista.contains(QLatin1Char(',') + QString::number(id) + QLatin1Char(',')));
            clBodegas->setItemTag(i, id);
        }
        clBodegas->setEnabled(FOperacion() != rcDel && !refused());
    }

    void beforeSave() override
    {
        QStringList ids;
        for (int i = 0; i < clBodegas->count(); ++i)
            if (clBodegas->Checked(i))
                ids << QString::number(clBodegas->ItemTag(i));
        TClientDataSet* rec = tbRegistro();
        TField* f = rec->FindField(QStringLiteral("Bodegas"));
        if (!f)
            return;
        rec->Edit();
        if (ids.isEmpty())
            f->Clear();
        else
            f->SetAsString(ids.join(QLatin1Char(',')));
        rec->Post();
    }

private:
    CheckListBox* clBodegas = nullptr;
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kUbic);
QUORLA_REGISTER_FORM(TfrmHealthSettingsUbcE);
