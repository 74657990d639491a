#include "payroll/contributionsheet/frmContributionSheetNomVUnt.h"

#include "payroll/contributionsheet/dmContributionSheetUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"

#include <QMenu>

namespace {

// Below server "4.0" the option "ELT" of the module; from "4.0" "MOD" on the electronic
// payroll's own program.
const PermissionRule kModPeriodos = byOption("ELT", "CONTRIBUTIONSHEET", "ELT");

const CatalogListSpec kPeriodos{
    .formClass = "TfrmContributionSheetNomV",
    .caption = "Nómina Electrónica",
    .editorClass = "TfrmContributionSheetNomE",
    .list = {.method = "getNominaElectrica", .target = "tbDatos", .index = "PerAno;PerMes"},
    .columns = {{.field = "PerAno", .caption = "Año", .width = 60},
                {.field = "PerMes", .caption = "Mes", .width = 50},
                {.field = "NombrePer", .caption = "Nombre Periodo Nómina", .width = 300},
                {.field = "Empleados", .caption = "Empleados", .width = 80},
                {.field = "Ajustes", .caption = "Ajustes", .width = 80},
                {.field = "Estado", .caption = "Estado", .valueMap = {{"AC", "Pendiente"}, {"CE", "Presentada"}}, .width = 90}},
    .editorParams = {opLine(), rowLine("PerAno", "PerAno", "0"), rowLine("PerMes", "PerMes", "0")},
    .keyFields = {"PerAno", "PerMes"},
    .resultName = "Periodo",
    .gates = {{.rule = kModPeriodos, .withheld = Act::All}},
    .dblClick = CatalogListSpec::Dbl::Detail,
    .editKey = QKeySequence(Qt::CTRL | Qt::Key_Return),
    .addMenu = true,
    .barTitle = "Menú Principal",
    .excelName = "Nomina_Electrónica",
    .details = {{.name = "acDetalle", .caption = "Detalle", .formClass = "TfrmContributionSheetNomD",
                 .params = {rowLine("PerAno"), rowLine("PerMes")}, .library = kContributionSheetElt, .sameForm = true}},
    .dataModule = makeContributionSheetData,
};

} // namespace

TfrmContributionSheetNomV::TfrmContributionSheetNomV(QObject* AOwner) : CatalogListForm(kPeriodos, AOwner) {}

void TfrmContributionSheetNomV::createActions()
{
    acDetalle = detailAction(QStringLiteral("acDetalle"));
    // One period, not a selection of several.
    const auto oneRow = [this](Action& a) { a.setEnabled(handlerOrKeptRule(a) && GridHaveRecords(tvDatos, false)); };
    acEditar->setUpdateHandler(oneRow);
    acDetalle->setUpdateHandler(oneRow);
    // A period already presented stays.
    acEliminar->setUpdateHandler([this](Action& a) {
        a.setEnabled(handlerOrKeptRule(a) && GridHaveRecords(tvDatos, false) && rowValue(QStringLiteral("Estado")) == QLatin1String("AC"));
    });
    // A double click opens the documents whenever "Detalle" may run, with or without the
    // right to change periods.
    tvDatos->OnDblClick = [this] {
        acDetalle->update();
        if (acDetalle->isEnabled())
            acDetalle->execute();
    };

    mnNominaE = new QMenu(QStringLiteral("Nómina E."), this);
    mnNominaE->setObjectName(QStringLiteral("mnNominaE"));
    struct Entry {
        const char* name;
        const char* caption;
    };
    static const Entry kEntries[] = {{"acFirmaryPresentar", "Firmar y Presentar Nómina"}, {nullptr, nullptr},
                                     {"acFirmar", "Firmar Nómina"},
                                     {"acPresentar", "Presentar Nómina"},
                                     {"acVerificar", "Verificar Estado Nómina"}, {nullptr, nullptr},
                                     {"acEnviarCorreo", "Enviar por Correo Electrónico"}};
    for (const Entry& e : kEntries) {
        if (!e.name) {
            mnNominaE->addSeparator();
            continue;
        }
        auto* a = new QAction(QString::fromUtf8(e.caption), mnNominaE);
        a->setObjectName(QString::fromLatin1(e.name));
        a->setEnabled(false);
        mnNominaE->addAction(a);
    }
    QAction* menuAction = mnNominaE->menuAction();
    menuAction->setObjectName(QStringLiteral("acNominaE"));
    menuAction->setProperty("imageName", QStringLiteral("xml"));
    addBarButton(menuAction, QStringLiteral("btNominaE"));
}

QUORLA_REGISTER_FORM(TfrmContributionSheetNomV);
