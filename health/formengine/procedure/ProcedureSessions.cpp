#include "health/formengine/procedure/ProcedureSessions.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/formengine/ClinicalDataModule.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QGridLayout>
#include <QVBoxLayout>

using FormHelpers::fieldText;

namespace ProcedureSessions {

Page build(QWidget* APage, std::initializer_list<QAction*> AActions, const QString& AResultField)
{
    Page p;
    auto* page = new QVBoxLayout(APage);
    auto* head = new QGridLayout;
    auto bold = [APage](const char* name) {
        auto* l = new Label(QString(), APage, QString::fromLatin1(name));
        l->setStyleSheet(QStringLiteral("font-weight: bold;"));
        return l;
    };
    p.lbNombreProc = bold("lbNombreProc");
    p.lbDescripcion = new Label(QString(), APage, QStringLiteral("lbDescripcion"));
    p.lbDescripcion->setWordWrap(true);
    p.lbCantidad = bold("lbCantidad");
    p.lbEjecutado = bold("lbEjecutado");
    head->addWidget(new Label(QStringLiteral("Procedimiento :"), APage, QStringLiteral("lbProcedimiento")), 0, 0);
    head->addWidget(p.lbNombreProc, 0, 1, 1, 3);
    head->addWidget(new Label(QStringLiteral("Prescripción :"), APage, QStringLiteral("lbPrescripcion")), 1, 0);
    head->addWidget(p.lbDescripcion, 1, 1, 1, 3);
    head->addWidget(new Label(QStringLiteral("Ordenado :"), APage, QStringLiteral("lbOrdenado")), 2, 0);
    head->addWidget(p.lbCantidad, 2, 1);
    head->addWidget(new Label(QStringLiteral("Realizado :"), APage, QStringLiteral("lbRealizado")), 2, 2);
    head->addWidget(p.lbEjecutado, 2, 3);
    head->setColumnStretch(3, 1);
    page->addLayout(head);

    p.bar = new ToolBar(APage, QStringLiteral("mnPaciente"));
    p.bar->setWindowTitle(QStringLiteral("Paciente"));
    p.bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (QAction* a : AActions)
        p.bar->addAction(a);
    page->addWidget(p.bar);

    GridView* grid = new GridView(APage, QStringLiteral("tvDatos"));
    GridColumn* hora = grid->addColumn(QStringLiteral("colHoraAtn"), QStringLiteral("HoraAtn"), QStringLiteral("Fecha / Hora"), 130);
    hora->DisplayFormat = QStringLiteral("dd/mm/yyyy hh:nn");
    hora->Alignment = Qt::AlignCenter;
    hora->Options.Sorting = false;
    hora->FooterSummary = {SummaryKind::Count, QStringLiteral(",0")};
    GridColumn* resultado =
        grid->addColumn(QStringLiteral("colResultado"), AResultField, QStringLiteral("Descripción de la Atención"), 750);
    resultado->Kind = GridCellKind::MultiLineText;
    // Lines are kept with a carriage return alone: each one shows on its own line.
    resultado->OnGetDisplayText = [](const GridRecord&, QString& t) {
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    };
    for (const char* field : {"ValorNum1", "ValorNum2"}) {
        GridColumn* valor = grid->addColumn(QStringLiteral("col") + QString::fromLatin1(field), QString::fromLatin1(field),
                                            field[8] == '1' ? QStringLiteral("Valor1") : QStringLiteral("Valor2"), 80);
        valor->DisplayFormat = QStringLiteral("#,##0.00;(#,##0.00);#");
        valor->setVisible(false);
    }
    grid->addColumn(QStringLiteral("colNombreUsr"), QStringLiteral("NombreUsr"), QStringLiteral("Capturado por"), 200);
    grid->addColumn(QStringLiteral("colModifica"), QStringLiteral("Modifica"), QStringLiteral("Modifica"), 40)->setVisible(false);
    grid->setFooterVisible(true);
    page->addWidget(grid, 1);
    p.grid = grid;
    return p;
}

void showHeader(const Page& APage, TClientDataSet* ARegistro, TClientDataSet* ADetalle)
{
    APage.lbNombreProc->setText(fieldText(ARegistro, QStringLiteral("CodigoProd")) + QStringLiteral(" - ")
                                + fieldText(ARegistro, QStringLiteral("NombreProd")));
    APage.lbDescripcion->setText(fieldText(ARegistro, QStringLiteral("Descripcion")));
    TField* cantidad = ARegistro->Active() && !ARegistro->IsEmpty() ? ARegistro->FindField(QStringLiteral("Cantidad")) : nullptr;
    APage.lbCantidad->setText(FormatFloat(QStringLiteral("#,##0"), cantidad && !cantidad->IsNull() ? cantidad->AsFloat() : 0.0));
    APage.lbEjecutado->setText(FormatFloat(QStringLiteral("#,##0"), ADetalle->Active() ? ADetalle->RecordCount() : 0));
}

void open(TfrmBase& AOpener, const QString& ALibrary, const QString& AClass, int AOperation, int AIngresoId,
          int ANovedadId, TClientDataSet* ADetalle, TClientDataSet* AVariables,
          std::function<void(StringList& AResults)> AFinish)
{
    StringList params{QStringLiteral("Operacion=") + QString::number(AOperation),
                      QStringLiteral("IngresoId=") + QString::number(AIngresoId),
                      QStringLiteral("NovedadId=") + QString::number(ANovedadId)};
    params.addObject(QStringLiteral("Detalle"), ADetalle);
    params.addObject(QStringLiteral("Variables"), AVariables);
    TfrmBase* session = AOpener.CreateNewForm(ALibrary, AClass, &params,
                                              [finish = std::move(AFinish)](QObject*, StringList& r) { finish(r); });
    if (session)
        session->showModal();
}

bool store(ClinicalDataModule& ADm, const QString& AServerClass, int AIngresoId, int ANovedadId, TClientDataSet* ASession,
           int AOperation, TClientDataSet* ARows)
{
    TClientDataSet* trabajo = &ADm.requireDataSet(QStringLiteral("tbTrabajo"));
    {
        TTCPClientCall call(*ADm.svrCont, QStringLiteral("guardarNovedadItemProc"), AServerClass);
        call->AddParam(QStringLiteral("IngresoId"), AIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), ANovedadId);
        call->AddParam(QStringLiteral("Detalle"), ASession);
        trabajo->Close();
        call->getDataSet(trabajo);
    }
    if (!trabajo->Active() || trabajo->IsEmpty())
        return false;
    // A record opened without its list of sessions starts one with the stored row's fields.
    if (!ARows->Active())
        CreateFromDataSet(trabajo, ARows);
    UpdateRecordCDS(trabajo, ARows, AOperation == 0 ? rcAdd : rcMod);
    return true;
}

} // namespace ProcedureSessions
