#include "health/specialtyqueries/frmSpecialtyQueriesViewUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/specialtyqueries/dmSpecialtyQueriesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

const QString kAdmissionLibrary = QStringLiteral("PATIENTADMISSION.BPL");
const QString kAdmissionHub = QStringLiteral("TfrmPatientAdmissionIngr");

// The left memo keeps half of the panel's width, whatever the panel's size.
class HalfWidth : public QObject {
public:
    HalfWidth(QWidget* APanel, QWidget* ALeft) : QObject(APanel), FPanel(APanel), FLeft(ALeft)
    {
        APanel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* AObject, QEvent* AEvent) override
    {
        if (AObject == FPanel && AEvent->type() == QEvent::Resize)
            FLeft->setFixedWidth(FPanel->width() / 2);
        return false;
    }

private:
    QWidget* FPanel;
    QWidget* FLeft;
};

} // namespace

TfrmSpecialtyQueriesView::TfrmSpecialtyQueriesView(QObject* AOwner) : DocumentListForm(AOwner)
{
    build(table());
    buildMemos();
}

TfrmSpecialtyQueriesView::~TfrmSpecialtyQueriesView()
{
    for (Memo* memo : {dbMotivo, dbDescripcion})
        memo->setDataBinding(nullptr, QString());
}

TdmSpecialtyQueries* TfrmSpecialtyQueriesView::dm() const { return data<TdmSpecialtyQueries>(); }

DocumentListSpec TfrmSpecialtyQueriesView::table()
{
    return {
        .objectName = "frmSpecialtyQueriesView",
        .caption = "Pacientes por Especialidad",
        .program = kSpecialtyQueriesLibrary,
        .dataModule = [](QObject* o) -> ModuleData* { return new TdmSpecialtyQueries(o); },
        .noSession = "No hay una sesión activa para abrir los pacientes por especialidad.",
        .rows = "tbTrabajo",
        .key = "IngresoId",
        .emptyKey = {"0"},
        .bar = "tbPacientes",
        .barTitle = "Pacientes",
        .mergeBar = true,
        .actions = {{.name = "acBuscar", .caption = "Buscar", .image = "find", .keys = {Qt::CTRL | Qt::Key_B},
                     .run = [this] { acBuscarExecute(); }},
                    DocRow::detalle("Detalle Atención", [this] { acDetalleExecute(); })},
        .items = {DocBar::button("acBuscar"), DocBar::button("acDetalle"), DocBar::separator(),
                  DocBar::menu("mnHerramientas", "Herramientas", {"acExcel"}, "tools")},
        .columns = {{.field = "IngresoId", .caption = "Ingreso"},
                    {.field = "TipoDoc", .caption = "T.D.", .align = Qt::AlignCenter},
                    {.field = "NumeroNit", .caption = "Identificación"},
                    {.field = "NombreBen", .caption = "Nombre del Paciente"},
                    {.field = "CodigoProd", .caption = "Servicio"},
                    {.field = "NombreProd", .caption = "Nombre del Servicio"},
                    {.field = "DocMedicoResp", .caption = "Profesional"},
                    {.field = "MedicoResp", .caption = "Profesional que solicita"},
                    {.field = "FechaAtn", .caption = "Fecha solicitud", .format = "dd/mm/yy hh:nn"}},
        .excel = "Ingresos",
    };
}

void TfrmSpecialtyQueriesView::buildMemos()
{
    // The grid and, behind a splitter, the two texts of the focused row.
    QVBoxLayout* layout = mainLayout();
    layout->removeWidget(tvDatos);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("spMemos"));
    split->addWidget(tvDatos);
    pnMemos = new QWidget(split);
    pnMemos->setObjectName(QStringLiteral("pnMemos"));
    auto* row = new QHBoxLayout(pnMemos);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const auto memo = [&](const QString& AName, const QString& ACaption, const QString& AField) {
        auto* box = new QGroupBox(ACaption, pnMemos);
        box->setObjectName(QStringLiteral("gb") + AName.mid(2));
        auto* inner = new QVBoxLayout(box);
        auto* m = new Memo(box, AName);
        m->setReadOnly(true);
        m->setDataBinding(dsDatos, AField);
        inner->addWidget(m);
        row->addWidget(box);
        return m;
    };
    dbMotivo = memo(QStringLiteral("dbMotivo"), QStringLiteral("Motivo del Ingreso"), QStringLiteral("Motivo"));
    dbDescripcion = memo(QStringLiteral("dbDescripcion"), QStringLiteral("Observación"), QStringLiteral("Descripcion"));
    new HalfWidth(pnMemos, dbMotivo->parentWidget());
    split->addWidget(pnMemos);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);
}

void TfrmSpecialtyQueriesView::afterCreate(StringList&)
{
    // The specialty of the signed-in user's staff record; none (no record) reads as 0.
    TClientDataSet* rows = dm()->tbTrabajo;
    {
        TTCPClientCall call(connection(), QStringLiteral("getPersonalXCodigo"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("UsuarioId"), dmData()->sessionText(QStringLiteral("CodigoUsr")));
        call->getDataSet(rows, nullptr, QStringLiteral("result"), true, true);
    }
    FEspecialId = FormHelpers::fieldInt(rows, QStringLiteral("EspecialId"));
}

void TfrmSpecialtyQueriesView::loadRows()
{
    TClientDataSet* rows = dm()->tbTrabajo;
    if (rows->Active())
        rows->SetIndexFieldNames(QString());
    TTCPClientCall call(connection(), QStringLiteral("getNovEspecialidad"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("EspecialId"), FEspecialId);
    // A reply without patients lists none: never those of the specialty shown before.
    takeReplyTable(call.client(), rows, nullptr, QString(), true, true);
}

void TfrmSpecialtyQueriesView::especialidadElegida(const StringList& AResults)
{
    const QString especial = AResults.values(QStringLiteral("ESPECIALID")).trimmed();
    bool ok = false;
    const int id = especial.toInt(&ok);
    if (!especial.isEmpty() && ok)
        FEspecialId = id;
}

void TfrmSpecialtyQueriesView::acBuscarExecute()
{
    if (!FFormFind) {
        StringList none;
        FFormFind = CreateNewForm(kSpecialtyQueriesLibrary, QStringLiteral("TfrmSpecialtyQueriesFind"), &none,
                                  [self = QPointer<TfrmSpecialtyQueriesView>(this)](QObject*, StringList& AResults) {
                                      if (self)
                                          self->especialidadElegida(AResults);
                                  },
                                  this);
        if (!FFormFind)
            return;
        FFormFind->setFreeOnClose(false);
    }
    FFormFind->showModal();
    // Read again whatever the dialog's answer (a cancelled one keeps the specialty), once
    // it is closed: a server error then never holds the dialog open.
    reload();
}

void TfrmSpecialtyQueriesView::acDetalleExecute()
{
    StringList lines = keyLines();
    // The list is read again when the hub closes, after its close has gone through.
    OpenNewForm(kAdmissionLibrary, kAdmissionHub, &lines,
                [self = QPointer<TfrmSpecialtyQueriesView>(this)](QObject*, StringList&) {
                    if (self)
                        self->postDeferred([self] { self->reload(); });
                },
                true);
}

QUORLA_REGISTER_FORM(TfrmSpecialtyQueriesView);
