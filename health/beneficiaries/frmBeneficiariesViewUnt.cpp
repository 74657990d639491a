#include "health/beneficiaries/frmBeneficiariesViewUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/beneficiaries/dmBeneficiariesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/ClockTimer.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>

namespace {

constexpr int kViewFiltroMax = 250;   // the size of "FiltroStr"

CellStyle* estiloBloqueado(CatalogListForm& AForm, const GridRecord& ARecord, GridColumn* AColumn)
{
    if (!AColumn || AColumn->FieldName() != QLatin1String("NombreBen") ||
        ARecord.Values(QStringLiteral("BloqueoCta")).toString() != QLatin1String("S"))
        return nullptr;
    TdmBase* dm = AForm.dmData();
    return dm ? dm->getStyle(QStringLiteral("StateSU")) : nullptr;
}

const StringPairs kViewSiNo{{"S", "S"}};
const StringPairs kViewGenero{{"M", "Masculino"}, {"F", "Femenino"}};

const CatalogListSpec kView{
    .formClass = "TfrmBeneficiariesView",
    .caption = "Usuarios / Beneficiarios",
    .library = kBeneficiariesLibrary,
    .editorClass = "TfrmBeneficiariesEdit",
    .list = {.method = "getBeneficiarios", .params = {{"Params", dataset("tbParams")}}, .fieldsTemplate = "tbDatosFld"},
    .columns = {{.field = "NumeroNit", .caption = "Identificación"},
                {.field = "NombreBen", .caption = "Nombre del Usuario"},
                {.field = "SexoMF", .caption = "Género", .valueMap = kViewGenero},
                {.field = "FechaNac", .caption = "Nacimiento", .format = "dd/mm/yyyy"},
                {.field = "CodigoFdo", .caption = "Entidad"},
                {.field = "NombreFdo", .caption = "Nombre Entidad Salud"},
                {.field = "EnfoqueDif", .caption = "E. D."},
                {.field = "NombreReg", .caption = "Regimen"},
                {.field = "IdentidadGen", .caption = "Identidad",
                 .valueMap = {{"M", "Masculino"}, {"F", "Femenino"}, {"C", "LGBTI"}}},
                {.field = "DiscFisica", .caption = "Disc. Física", .valueMap = kViewSiNo},
                {.field = "DiscSensor", .caption = "Disc. Sensorial", .valueMap = kViewSiNo},
                {.field = "DiscIntelect", .caption = "Disc. Intelectual", .valueMap = kViewSiNo},
                {.field = "DiscPsiquica", .caption = "Disc. Psíquica", .valueMap = kViewSiNo},
                {.field = "Migrante", .caption = "Migrante", .valueMap = kViewSiNo},
                {.field = "Desplazado", .caption = "Desplazado", .valueMap = kViewSiNo},
                {.field = "Retornado", .caption = "Retornado", .valueMap = kViewSiNo},
                {.field = "VictimaConf", .caption = "V. Conf. Armado", .valueMap = kViewSiNo},
                {.field = "NombrePais", .caption = "Nombre País"},
                {.field = "BloqueoCta", .caption = "BloqueoCta", .hidden = true}},
    // "Nuevo" passes the focused row's id too, 0 on an empty list.
    .editorParams = {opLine(), rowLine("HistoriaId", "HistoriaId", "0")},
    .keyFields = {"HistoriaId"},
    .resultName = "Beneficiario",
    .gates = {{.rule = fixedRule(kBeneficiariesLibrary, "MOD"), .withheld = ActionSet(Act::New | Act::Delete, {"acSanitas"})},
              {.rule = fixedRule(kBeneficiariesLibrary, "BLQ"), .withheld = ActionSet(0, {"acDesBloquear"})}},
    .excelName = "Beneficiarios",
    .pick = {.supported = true, .resultField = "NumeroNit"},
    .style = estiloBloqueado,
    .dataModule = makeBeneficiariesData,
};

} // namespace

TfrmBeneficiariesView::TfrmBeneficiariesView(QObject* AOwner)
    : CatalogListForm(kView, AOwner), FBusqueda(kBeneficiariesLibrary, QStringLiteral("TfrmBeneficiariesFind"))
{
}

void TfrmBeneficiariesView::createActions()
{
    const auto make = [this](const QString& name, const QString& caption, const QString& image) {
        Action* a = acManager->addAction(name, caption, this);
        a->setProperty("imageName", image);
        return a;
    };
    acBuscar = make(QStringLiteral("acBuscar"), QStringLiteral("Buscar"), QStringLiteral("find"));
    acBuscar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    acBuscar->setExecuteHandler([this](Action&) { acBuscarExecute(); });
    acBuscar->setUpdateHandler([](Action& a) { a.setEnabled(true); });
    if (QAction* first = tbMenu->actions().value(0))
        tbMenu->insertAction(first, acBuscar);
    else
        tbMenu->addAction(acBuscar);

    const auto hasRow = [this] { return GridHaveRecords(tvDatos); };
    acVerLog = make(QStringLiteral("acVerLog"), QStringLiteral("Registro Modificaciones"), QStringLiteral("log"));
    acVerLog->setExecuteHandler([this](Action&) { acVerLogExecute(); });
    acVerLog->setUpdateHandler([hasRow](Action& a) { a.setEnabled(a.hasExecuteHandler() && hasRow()); });

    acDesBloquear = make(QStringLiteral("acDesBloquear"), QStringLiteral("DesBloquear Usuario para Citas"),
                         QStringLiteral("unlock"));
    acDesBloquear->setExecuteHandler([this](Action&) { acDesBloquearExecute(); });
    acDesBloquear->setUpdateHandler([this, hasRow](Action& a) {
        a.setEnabled(a.hasExecuteHandler() && hasRow() && rowValue(QStringLiteral("BloqueoCta")) == QLatin1String("S"));
    });

    acSanitas = make(QStringLiteral("acSanitas"), QStringLiteral("Verificar Usuario Sanitas"), QStringLiteral("check"));
    acSanitas->setShortcut(QKeySequence(Qt::Key_F2));
    acSanitas->setExecuteHandler([this](Action&) { acSanitasExecute(); });
    acSanitas->setUpdateHandler([hasRow](Action& a) { a.setEnabled(a.hasExecuteHandler() && hasRow()); });

    // "Herramientas" groups the export, the log, the unblocking and the verification.
    if (auto* tools = findChild<QMenu*>(QStringLiteral("mnHerramientas"))) {
        tools->addAction(acVerLog);
        tools->addSeparator();
        tools->addAction(acDesBloquear);
        tools->addAction(acSanitas);
    }
    acAceptar->setText(QStringLiteral("Seleccionar Usuario"));
}

void TfrmBeneficiariesView::afterCreate(StringList&)
{
    FFiltroTimer = Clock::createTimer(this, kFiltroDelayMs, true);
    connect(FFiltroTimer, &ClockTimer::timeout, this, [this] { guarded([this] { tvDatosFilterChanged(); }); });
    connect(tvDatos, &GridView::filterChanged, this, [this] { filtroModificado(); });
}

void TfrmBeneficiariesView::doUpdateForm(StringList& AParams)
{
    // The filter row's own changes while loading are not the user's.
    FCargando = true;
    struct Done {
        TfrmBeneficiariesView* f;
        ~Done()
        {
            f->tvDatos->clearAndHideFilterRow();
            f->FCargando = false;
        }
    } done{this};
    if (FFiltroTimer)
        FFiltroTimer->stop();
    CatalogListForm::doUpdateForm(AParams);
}

void TfrmBeneficiariesView::reload()
{
    StringList none;
    doUpdateForm(none);
}

void TfrmBeneficiariesView::filtroModificado()
{
    if (FCargando || !FFiltroTimer)
        return;
    // What the server takes: the filter cells hold no more than "FiltroStr" does.
    for (int i = 0; i < tvDatos->ColumnCount(); ++i)
        if (QLineEdit* ed = tvDatos->filterEditor(tvDatos->Columns(i)); ed && ed->maxLength() != kViewFiltroMax)
            ed->setMaxLength(kViewFiltroMax);
    FFiltroTimer->start();
}

QString TfrmBeneficiariesView::filterValue() const
{
    // The column being typed into; else the first one holding a filter.
    QWidget* focus = QApplication::focusWidget();
    for (int i = 0; focus && i < tvDatos->ColumnCount(); ++i)
        if (tvDatos->filterEditor(tvDatos->Columns(i)) == focus)
            return tvDatos->filterText(tvDatos->Columns(i));
    for (int i = 0; i < tvDatos->ColumnCount(); ++i)
        if (const QString text = tvDatos->filterText(tvDatos->Columns(i)); !text.isEmpty())
            return text;
    return QString();
}

void TfrmBeneficiariesView::tvDatosFilterChanged()
{
    if (FCargando || !dmLocal)
        return;
    TClientDataSet* params = dataset(QStringLiteral("tbParams"));
    const QString text = filterValue().left(kViewFiltroMax);
    if (params->IsEmpty())
        params->Append();
    else
        params->Edit();
    params->FieldByName(QStringLiteral("FiltroStr"))->SetAsString(text);
    params->Post();
    reload();
}

void TfrmBeneficiariesView::acBuscarExecute()
{
    FBusqueda.run(*this, dataset(QStringLiteral("tbParams")), [this] { reload(); });
}

void TfrmBeneficiariesView::acVerLogExecute()
{
    if (!hasRow())
        return;
    StringList params;
    params.add(QStringLiteral("HistoriaId=") + rowValue(QStringLiteral("HistoriaId")));
    QPointer<TfrmBeneficiariesView> self(this);
    TfrmBase* log = CreateNewForm(kBeneficiariesLibrary, QStringLiteral("TfrmBeneficiariesVLog"), &params,
                                  [self](QObject* s, StringList& r) {
                                      if (self)
                                          self->EditFinish(s, r);
                                  });
    if (log)
        log->showModal();
}

void TfrmBeneficiariesView::acDesBloquearExecute()
{
    if (!hasRow())
        return;
    const QString pregunta = QStringLiteral("Confirma DesBloquear el usuario ") + rowValue(QStringLiteral("NombreBen")) +
                             QStringLiteral(" para asignación de nuevas Citas?");
    if (MessageDlg(pregunta, mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("DesBloquearUsuarioXCita"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("HistoriaId"), rowValue(QStringLiteral("HistoriaId")).toInt());
        // This patient's row alone: a reply without it leaves the list row as it was.
        takeReplyTable(call.client(), trabajo);
    }
    if (trabajo->Active() && !trabajo->IsEmpty())
        UpdateRecordCDS(trabajo, tbDatos(), rcMod);
    tvDatos->refresh();
    updateActions();
}

void TfrmBeneficiariesView::acSanitasExecute()
{
    if (!hasRow())
        return;
    TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("verificarUsuarioSanitas"), QStringLiteral("TIntegracion"));
        call->AddParam(QStringLiteral("HistoriaId"), rowValue(QStringLiteral("HistoriaId")).toInt());
        call->AddParam(QStringLiteral("NumeroNit"), rowValue(QStringLiteral("NumeroNit")));
        call->AddParam(QStringLiteral("TipoDoc"), rowValue(QStringLiteral("TipoDoc")));
        call->AddParam(QStringLiteral("Operacion"), 1);
        // This patient's row alone: a reply without it leaves the list row as it was.
        takeReplyTable(call.client(), trabajo);
    }
    if (trabajo->Active() && !trabajo->IsEmpty())
        UpdateRecordCDS(trabajo, tbDatos(), rcMod);
    tvDatos->refresh();
    updateActions();
}

QUORLA_REGISTER_FORM(TfrmBeneficiariesView);
