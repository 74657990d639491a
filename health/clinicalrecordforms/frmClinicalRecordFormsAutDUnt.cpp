#include "health/clinicalrecordforms/frmClinicalRecordFormsAutDUnt.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/files/GridFlatFile.h"
#include "health/clinicalrecordforms/ClinicalRecordFormsForms.h"
#include "health/clinicalrecordforms/dmClinicalRecordFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QKeyEvent>
#include <QVBoxLayout>

TfrmBase* newTfrmClinicalRecordFormsAutD(QObject* AOwner) { return new TfrmClinicalRecordFormsAutD(AOwner); }

namespace {

struct AutDColumn {
    const char* field;
    const char* caption; // "" = the field's name
    const char* format;
};

const AutDColumn kAutDColumns[] = {
    {"Procedimiento", "", ""},
    {"Consecutivo", "", ""},
    {"FechaActual", "Fecha Documento", "yyyy-mm-dd hh:nn"},
    {"AutorizaNro", "Num. Autorización", ""},
    {"NitEmp", "Nit Prestador", ""},
    {"CodigoIPS", "Código Prestador", ""},
    {"CodigoFdo", "Código Entidad", ""},
    {"Apellido1", "Primer Apellido", ""},
    {"Apellido2", "Segundo Apellido", ""},
    {"Nombre1", "Primer Nombre", ""},
    {"Nombre2", "Segundo Nombre", ""},
    {"TipoDoc", "Tipo Documento", ""},
    {"NumeroNit", "Documento", ""},
    {"FechaNac", "Fecha Nacimiento", "yyyy-mm-dd"},
    {"Direccion", "Dirección", ""},
    {"Telefono", "", ""},
    {"CiudadId", "Municipio", ""},
    {"Email", "", ""},
    {"CausaExt", "Motivo Atención", ""},
    {"MedicoRemite", "Código Remitente", ""},
    {"diagnosticosal", "Diagnostico Ppal", ""},
    {"diagnosticosal1", "Diagnostico Rel1", ""},
    {"diagnosticosal2", "Diagnostico Rel2", ""},
    {"diagnosticosal3", "Diagnostico Rel3", ""},
    {"destinosalida", "Condición", ""},
    {"Prioridad", "", ""},
    {"TipoAtn", "Tipo de Atención", ""},
    {"Concepto", "Grupo Servicio", ""},
    {"ModGrpSrv", "Modalidad", ""},
    {"CodigoProd", "CUPS Procedimiento", ""},
    {"Cantidad", "", ""},
};

// The counter-referral's list has no reason for care.
constexpr int kContraReferencia = 6;

} // namespace

TfrmClinicalRecordFormsAutD::TfrmClinicalRecordFormsAutD(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmClinicalRecordFormsAutD"));
    setCaption(QStringLiteral("Referencia"));
    resize(900, 420);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    tbMenu = new ToolBar(this, QStringLiteral("tbMenu"));
    tbMenu->setWindowTitle(QStringLiteral("Informe Ventas"));
    layout->addWidget(tbMenu);
    dsInforme = new TDataSource(QStringLiteral("dsInforme"), this);
    tvDatos = new GridView(this, QStringLiteral("tvDatos"));
    layout->addWidget(tvDatos, 1);
    for (const AutDColumn& c : kAutDColumns) {
        const QString field = QString::fromLatin1(c.field);
        GridColumn* col = tvDatos->addColumn(
            QStringLiteral("tvDatos") + field, field, *c.caption ? QString::fromUtf8(c.caption) : field);
        col->DisplayFormat = QLatin1String(c.format);
        col->Options.Editing = false;
    }
    for (const char* centrado : {"tvDatosProcedimiento", "tvDatosConsecutivo"})
        tvDatos->columnByName(QLatin1String(centrado))->Alignment = Qt::AlignHCenter;
    tvDatos->OnKeyPress = [this](QKeyEvent* e) {
        if (e->key() == Qt::Key_Escape) {
            e->accept();
            Close(mrCancel);
        }
    };

    const GridFlatFile::ExportActions bar = GridFlatFile::addExportActions(
        *this, *acManager, *tbMenu, [this] { ExportToExcel(tvDatos, QStringLiteral("Autorizaciones_Solicitadas")); },
        [this] { acPlanoExecute(); });
    acExcel = bar.excel;
    acPlano = bar.plano;
    acCerrar = bar.cerrar;
    setFocusCtl(tvDatos);
}

TfrmClinicalRecordFormsAutD::~TfrmClinicalRecordFormsAutD()
{
    // The list is the caller's: let go of it before the caller frees it.
    if (tvDatos)
        tvDatos->setDataSource(nullptr);
}

void TfrmClinicalRecordFormsAutD::doCreateForm(StringList& AParams)
{
    AddMenu(tbMenu);
    setGridParams(tvDatos);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para ver las autorizaciones solicitadas."));
    FormHelpers::setActionImages(dm, *acManager);
    dmLocal = new TdmClinicalRecordForms(this);
    tbInforme = getClientDataSet(AParams, QStringLiteral("Informe"));
    if (!tbInforme)
        throw AppError(QStringLiteral("No se recibieron las autorizaciones solicitadas a mostrar."));
    if (tbInforme->Active()) {
        tbInforme->First();
        if (TField* ingreso = tbInforme->FindField(QStringLiteral("IngresoId")); ingreso && !tbInforme->IsEmpty())
            FIngreso = ingreso->AsLargeInt();
    }
    dsInforme->SetDataSet(tbInforme);
    tvDatos->setDataSource(dsInforme);
    FProcedimiento = AParams.values(QStringLiteral("Procedimiento")).trimmed().toInt();
    CargarDatosForma();
}

void TfrmClinicalRecordFormsAutD::CargarDatosForma()
{
    if (FProcedimiento != kContraReferencia)
        return;
    setCaption(QStringLiteral("Contra-Referencia"));
    tvDatos->columnByName(QStringLiteral("tvDatosCausaExt"))->setVisible(false);
}

QString TfrmClinicalRecordFormsAutD::acPlanoExecute()
{
    return GridFlatFile::write(*tvDatos, *tbInforme,
        QStringLiteral("Autorizaciones_") + QString::number(FProcedimiento) + QString::number(FIngreso));
}
