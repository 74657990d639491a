#include "health/clinicalhistoryforms/frmClinicalHistoryFormsHlabUnt.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/clinicalhistoryforms/ClinicalHistoryFormsForms.h"
#include "health/clinicalhistoryforms/dmClinicalHistoryFormsUnt.h"
#include "health/formengine/grids/LabHistoryPivot.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QVBoxLayout>

TfrmBase* newTfrmClinicalHistoryFormsHlab(QObject* AOwner) { return new TfrmClinicalHistoryFormsHlab(AOwner); }

namespace {

struct FixedColumn {
    const char* field;
    const char* caption;
    int width;
};
const FixedColumn kFixedColumns[] = {
    {"CodExamen", "Examen", 80},    {"NomExamen", "Nombre Examen", 220}, {"NombreVar", "Variable", 200},
    {"Unidad", "Unidad", 70},       {"UltResul", "Último Resultado", 110},
};

// Marks the month columns, added and removed at each load.
constexpr qint64 kMonthColumn = 1;

} // namespace

TfrmClinicalHistoryFormsHlab::TfrmClinicalHistoryFormsHlab(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmClinicalHistoryFormsHlab"));
    setCaption(QStringLiteral("Histórico Laboratorios"));
    resize(900, 500);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    tbHLab = new TClientDataSet(QStringLiteral("tbHLab"), this);
    tbResultados = new TClientDataSet(QStringLiteral("tbResultados"), this);
    dsResultados = new TDataSource(this);
    dsResultados->setObjectName(QStringLiteral("dsResultados"));

    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    mnMenu = new ToolBar(this, QStringLiteral("mnMenu"));
    mnMenu->setWindowTitle(QStringLiteral("Menú Principal"));
    layout->addWidget(mnMenu);
    acExcel = FormHelpers::addAction(*acManager, this, QStringLiteral("acExcel"), QStringLiteral("Copiar a Excel"),
                                     QStringLiteral("excel"));
    acExcel->setExecuteHandler([this](Action&) { acExcelExecute(); });
    mnMenu->addAction(acExcel);

    tvDatos = new GridView(this, QStringLiteral("tvDatos"));
    layout->addWidget(tvDatos, 1);
    for (const FixedColumn& c : kFixedColumns)
        tvDatos->addColumn(QStringLiteral("tvDatos") + QString::fromLatin1(c.field), QString::fromLatin1(c.field),
                           QString::fromUtf8(c.caption), c.width);
}

TfrmClinicalHistoryFormsHlab::~TfrmClinicalHistoryFormsHlab() = default;

void TfrmClinicalHistoryFormsHlab::setIniParams()
{
    setGridParams(tvDatos);
    if (TdmBase* dm = dmData())
        FormHelpers::setActionImages(dm, *acManager);
    setFocusCtl(tvDatos);
}

void TfrmClinicalHistoryFormsHlab::doCreateForm(StringList& AParams)
{
    setIniParams();
    dmLocal = new TdmClinicalHistoryForms(this);
    // A missing or non-numeric history asks for history 0, as the callers expect.
    FHistoriaId = AParams.values(QStringLiteral("HistoriaId")).trimmed().toInt();
    AddMenu(mnMenu);
    if (TdmBase* dm = dmData())
        dmLocal->setConexion(*dm);
    doUpdateForm(AParams);
}

void TfrmClinicalHistoryFormsHlab::doUpdateForm(StringList& AParams)
{
    (void)AParams;
    if (!dmLocal || !dmLocal->svrCont)
        return;
    tvDatos->BeginUpdate();
    const FormHelpers::ScopeExit resume([this] { tvDatos->EndUpdate(); });
    // A reply without results shows none, not those of the load before.
    tbHLab->Close();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("GetHistoriaLab"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("HistoriaId"), FHistoriaId);
        call->getDataSet(tbHLab, nullptr, QString(), true, true);
    }
    if (tbHLab->Active() && tbHLab->FindField(QStringLiteral("LabYear")) && tbHLab->FindField(QStringLiteral("LabMes")) &&
        tbHLab->FindField(QStringLiteral("ProductoId")) && tbHLab->FindField(QStringLiteral("VariableId")))
        tbHLab->SetIndexFieldNames(QStringLiteral("LabYear;LabMes;ProductoId;VariableId"));
    else
        tbHLab->Close();   // a reply without results: no rows to show
    generardatos();
}

void TfrmClinicalHistoryFormsHlab::generardatos()
{
    tvDatos->setDataSource(nullptr);
    tvDatos->removeColumnsByTag(kMonthColumn);
    const QStringList months = LabHistoryPivot::build(*tbHLab, *tbResultados);
    for (const QString& month : months) {
        GridColumn* col = tvDatos->addColumn(QStringLiteral("tvDatos") + month, month, month, 110);
        col->Tag = kMonthColumn;
        col->Options.Filtering = false;
        col->Options.Sorting = false;
        col->HeaderAlignment = Qt::AlignCenter;
        col->Alignment = Qt::AlignCenter;
    }
    dsResultados->SetDataSet(tbResultados);
    tvDatos->setDataSource(dsResultados);
}

QString TfrmClinicalHistoryFormsHlab::acExcelExecute()
{
    // The workbook holds a patient's results: readable by its owner only (the grid's
    // export writes every workbook so), and opened only through the desktop; the wait
    // cursor shows while it is written.
    return ExportToExcel(tvDatos, QStringLiteral("Historico Laboratorios"));
}
