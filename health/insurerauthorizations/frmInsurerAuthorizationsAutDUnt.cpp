#include "health/insurerauthorizations/frmInsurerAuthorizationsAutDUnt.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/files/GridFlatFile.h"
#include "health/insurerauthorizations/dmInsurerAuthorizationsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QVBoxLayout>

namespace {

// Which data a column belongs to: both kinds, emergency notices (2) or procedures (3).
enum Alcance { Ambos, Urgencias, Procedimientos };

struct PlanoColumn {
    const char* name;
    const char* field;
    const char* caption;   // "" = the field's name as header
    const char* format;
    Alcance alcance;
};

const PlanoColumn kPlanoColumns[] = {
    {"Procedimiento", "Procedimiento", "", "", Ambos},
    {"Consecutivo", "Consecutivo", "", "", Ambos},
    {"FechaActual", "FechaActual", "Fecha Documento", "yyyy-mm-dd hh:nn", Ambos},
    {"AutorizaInt", "AutorizaInt", "Num. Autorización", "", Procedimientos},
    {"HoraAut", "HoraAut", "Fecha Autorización", "yyyy-dd-mm hh:nn", Procedimientos},
    {"NitEmp", "NitEmp", "Nit Prestador", "", Ambos},
    {"CodigoIPS", "CodigoIPS", "Código Prestador", "", Ambos},
    {"CodigoFdo", "CodigoFdo", "Código Entidad", "", Ambos},
    {"Apellido1", "Apellido1", "Primer Apellido", "", Ambos},
    {"Apellido2", "Apellido2", "Segundo Apellido", "", Ambos},
    {"Nombre1", "Nombre1", "Primer Nombre", "", Ambos},
    {"Nombre2", "Nombre2", "Segundo Nombre", "", Ambos},
    {"TipoDoc", "TipoDoc", "Tipo Documento", "", Ambos},
    {"NumeroNit", "NumeroNit", "Documento", "", Ambos},
    {"FechaNac", "FechaNac", "Fecha Nacimiento", "yyyy-mm-dd", Ambos},
    {"Direccion", "Direccion", "Dirección", "", Ambos},
    {"Telefono", "Telefono", "", "", Ambos},
    {"CiudadId", "CiudadId", "Municipio", "", Ambos},
    {"Email", "Email", "", "", Procedimientos},
    {"GrupoServicio", "", "Grupo Servicio", "", Procedimientos},
    {"ModGrpSrv", "ModGrpSrv", "Modalidad", "", Procedimientos},
    {"CodigoProc", "CodigoProc", "CUPS Procedimiento", "", Procedimientos},
    {"CantidadProc", "CantidadProc", "Cantidad", "", Procedimientos},
    {"Finalidad", "Finalidad", "", "", Procedimientos},
    {"CodigoIUM", "CodigoIUM", "Código IUM", "", Procedimientos},
    {"CodigoMed", "CodigoMed", "CUPS Medicamento", "", Procedimientos},
    {"CantidadMed", "CantidadMed", "Cantidad", "", Procedimientos},
    {"CodigoOtro", "CodigoOtro", "CUPS Otros Serv.", "", Procedimientos},
    {"CantidadOtro", "CantidadOtro", "Cantidad", "", Procedimientos},
    {"CuotaModBen", "CuotaModBen", "Tipo Pago", "", Procedimientos},
    {"RegimenBen", "RegimenBen", "Nivel", "", Procedimientos},
    {"ValorPago", "ValorPago", "Valor del Pago", "", Procedimientos},
    {"MaxCoPago", "MaxCoPago", "Máximos Copagos", "", Procedimientos},
    {"CausaExt", "CausaExt", "Motivo Atención", "", Urgencias},
    {"Triage", "Triage", "", "", Urgencias},
    {"FechaIng", "FechaIng", "Fecha Ingreso", "yyyy-mm-dd hh:nn", Urgencias},
    {"TipoSerId", "TipoSerId", "Via Ingreso", "", Urgencias},
    {"CodigoRemitente", "", "Código Remitente", "", Urgencias},
    {"DiagnostPpal", "DiagnostPpal", "Diagnostico Ppal", "", Urgencias},
    {"DiagnostRel1", "DiagnostRel1", "Diagnostico Rel1", "", Urgencias},
    {"DiagnostRel2", "DiagnostRel2", "Diagnostico Rel2", "", Urgencias},
    {"DiagnostRel3", "DiagnostRel3", "Diagnostico Rel3", "", Urgencias},
    {"destinosalida", "destinosalida", "Condición", "", Urgencias},
};

} // namespace

TfrmInsurerAuthorizationsAutD::TfrmInsurerAuthorizationsAutD(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmInsurerAuthorizationsAutD"));
    setCaption(QStringLiteral("Autorización de Servicios y Tecnologias"));
    resize(900, 420);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    tbMenu = new ToolBar(this, QStringLiteral("tbMenu"));
    layout->addWidget(tbMenu);
    dsDatos = new TDataSource(QStringLiteral("dsDatos"), this);
    tvDatos = new GridView(this, QStringLiteral("tvDatos"));
    layout->addWidget(tvDatos, 1);
    for (const PlanoColumn& c : kPlanoColumns) {
        GridColumn* col = tvDatos->addColumn(QStringLiteral("tvDatos") + QLatin1String(c.name), QLatin1String(c.field),
                                             QString::fromUtf8(c.caption));
        col->DisplayFormat = QLatin1String(c.format);
        col->Options.Editing = false;
    }
    for (const char* centrado : {"tvDatosProcedimiento", "tvDatosConsecutivo"})
        tvDatos->columnByName(QLatin1String(centrado))->Alignment = Qt::AlignHCenter;

    const GridFlatFile::ExportActions bar = GridFlatFile::addExportActions(
        *this, *acManager, *tbMenu, [this] { ExportToExcel(tvDatos, QStringLiteral("Autorizaciones_Solicitadas")); },
        [this] { acPlanoExecute(); });
    acExcel = bar.excel;
    acPlano = bar.plano;
    acCerrar = bar.cerrar;
    setFocusCtl(tvDatos);
}

TfrmInsurerAuthorizationsAutD::~TfrmInsurerAuthorizationsAutD()
{
    if (tvDatos)
        tvDatos->setDataSource(nullptr);
}

void TfrmInsurerAuthorizationsAutD::doCreateForm(StringList& AParams)
{
    AddMenu(tbMenu);
    setGridParams(tvDatos);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para ver los datos de la autorización."));
    FormHelpers::setActionImages(dm, *acManager);
    dmLocal = new TdmInsurerAuthorizations(this);
    dmLocal->setConexion(*dm);
    tbInforme = getClientDataSet(AParams, QStringLiteral("Informe"));
    if (!tbInforme)
        throw AppError(QStringLiteral("No se recibieron los datos de la autorización a mostrar."));
    if (tbInforme->Active())
        tbInforme->First();
    dsDatos->SetDataSet(tbInforme);
    tvDatos->setDataSource(dsDatos);
    FAutorizaId = AParams.values(QStringLiteral("AutorizaId")).trimmed().toLongLong();
    FProcedimiento = AParams.values(QStringLiteral("Procedimiento")).trimmed().toInt();
    CargarDatosForma();
}

void TfrmInsurerAuthorizationsAutD::CargarDatosForma()
{
    if (FProcedimiento == 2)
        setCaption(QStringLiteral("Informe de Atención de Urgencia"));
    if (FProcedimiento != 2 && FProcedimiento != 3)
        return;
    const Alcance oculto = FProcedimiento == 2 ? Procedimientos : Urgencias;
    for (const PlanoColumn& c : kPlanoColumns)
        if (c.alcance == oculto)
            tvDatos->columnByName(QStringLiteral("tvDatos") + QLatin1String(c.name))->setVisible(false);
}

QString TfrmInsurerAuthorizationsAutD::acPlanoExecute()
{
    return GridFlatFile::write(*tvDatos, *tbInforme, QStringLiteral("Autorizaciones_%1").arg(FProcedimiento));
}

QUORLA_REGISTER_FORM(TfrmInsurerAuthorizationsAutD);
