#include "health/beneficiaries/frmBeneficiariesAutDUnt.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/files/GridFlatFile.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/beneficiaries/dmBeneficiariesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/AnsiText.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SafePath.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QApplication>
#include <QVBoxLayout>

namespace {

struct AutDColumn {
    const char* field;
    const char* caption;
    const char* format;
};
constexpr AutDColumn kAutDColumns[] = {
    {"Procedimiento", "Procedimiento", ""},
    {"Consecutivo", "Consecutivo", ""},
    {"FechaIng", "Fecha Documento", "yyyy-mm-dd hh:nn"},
    {"NitEmp", "Nit Prestador", ""},
    {"CodigoHab", "Código Prestador", ""},
    {"CodigoFdo", "Código Entidad", ""},
    {"Apellido1N", "Primer Apellido", ""},
    {"Apellido2N", "Segundo Apellido", ""},
    {"Nombre1N", "Primer Nombre", ""},
    {"Nombre2N", "Segundo Nombre", ""},
    {"TipoDocN", "Tipo Documento", ""},
    {"NumeroNitN", "Documento", ""},
    {"FechaNacN", "Fecha Nacimiento", "yyyy-mm-dd"},
    {"Direccion", "Dirección", ""},
    {"Telefono", "Telefono", ""},
    {"CiudadId", "Municipio", ""},
    {"Email", "Email", ""},
    {"Contacto", "Contacto Emergencia", ""},
    {"TelefonoCnt", "Telefono Contacto", ""},
};

// A value on one line of the flat file: control characters (tabs, line ends) become blanks.
QString planoValue(QString AText)
{
    for (QChar& c : AText)
        if (c.unicode() < 32)
            c = QLatin1Char(' ');
    return AText;
}

} // namespace

TfrmBeneficiariesAutD::TfrmBeneficiariesAutD(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmBeneficiariesAutD"));
    setCaption(QStringLiteral("Actualización de Datos de Contacto"));
    resize(900, 420);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    tbMenu = new ToolBar(this, QStringLiteral("tbMenu"));
    layout->addWidget(tbMenu);
    tvDatos = new GridView(this, QStringLiteral("tvDatos"));
    layout->addWidget(tvDatos, 1);
    dsDatos = new TDataSource(this);
    dsDatos->setObjectName(QStringLiteral("dsDatos"));
    for (const AutDColumn& c : kAutDColumns) {
        GridColumn* col = tvDatos->addColumn(QStringLiteral("tvDatos") + QString::fromLatin1(c.field),
                                             QString::fromLatin1(c.field), QString::fromUtf8(c.caption));
        col->DisplayFormat = QString::fromLatin1(c.format);
    }
    // The filter row waits for Enter: the rows may be many and each filter pass reads them all.
    tvDatos->FilterOnEnter = true;

    const GridFlatFile::ExportActions bar = GridFlatFile::addExportActions(
        *this, *acManager, *tbMenu, [this] { acExcelExecute(); }, [this] { acPlanoExecute(); }, false);
    acExcel = bar.excel;
    acPlano = bar.plano;
    acCerrar = bar.cerrar;
    setFocusCtl(tvDatos);
}

void TfrmBeneficiariesAutD::doCreateForm(StringList& AParams)
{
    AddMenu(tbMenu);
    dmLocal = new TdmBeneficiaries(this);
    if (TdmBase* dm = dmData())
        dmLocal->setConexion(*dm);
    const int at = AParams.indexOf(QStringLiteral("Informe"));
    FInforme = at >= 0 ? qobject_cast<TClientDataSet*>(AParams.objects(at)) : nullptr;
    if (!FInforme)
        throw AppError(QStringLiteral("No se recibieron los datos de la actualización a mostrar."));
    dsDatos->SetDataSet(FInforme);
    tvDatos->setDataSource(dsDatos);
    if (FInforme->Active() && !FInforme->IsEmpty()) {
        FInforme->First();
        if (TField* doc = FInforme->FindField(QStringLiteral("NumeroNitN")))
            FDocumento = doc->AsString();
    }
    if (dmLocal->svrCont)
        dmLocal->svrCont->CloseConexion();
}

void TfrmBeneficiariesAutD::acExcelExecute()
{
    ExportToExcel(tvDatos, QStringLiteral("Autorizaciones_Solicitadas"));
}

QString TfrmBeneficiariesAutD::acPlanoExecute()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int recNo = FInforme && FInforme->Active() ? FInforme->RecNo() : 0;
    if (FInforme)
        FInforme->DisableControls();
    const FormHelpers::ScopeExit restore([this, recNo] {
        if (FInforme) {
            if (recNo > 0 && FInforme->Active())
                FInforme->SetRecNo(recNo);
            FInforme->EnableControls();
        }
        QApplication::restoreOverrideCursor();
    });

    const std::vector<GridColumn*> columns = tvDatos->visibleColumns();
    QStringList lines;
    QString header;
    for (GridColumn* c : columns)
        header += c->Caption() + QLatin1Char('\t');
    lines << header;
    if (FInforme && FInforme->Active()) {
        for (FInforme->First(); !FInforme->Eof(); FInforme->Next()) {
            QString line;
            for (GridColumn* c : columns) {
                TField* f = FInforme->FindField(c->FieldName());
                line += planoValue(f ? f->DisplayText() : QString()) + QLatin1Char('\t');
            }
            lines << line;
        }
    }
    // The document number names the file: one plain name, kept in Temp.
    const QString path = ServerFiles::saveAsNew(AnsiText::linesToAnsiText(lines), QString(),
                                                QStringLiteral("Autorizaciones_") + SafePath::plainName(FDocumento),
                                                QStringLiteral("txt"));
    DesktopService::instance().revealInFileManager(path);
    return path;
}

QUORLA_REGISTER_FORM(TfrmBeneficiariesAutD);
