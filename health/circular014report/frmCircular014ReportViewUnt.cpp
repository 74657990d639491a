#include "health/circular014report/frmCircular014ReportViewUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/files/ServerFileSave.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/circular014report/dmCircular014ReportUnt.h"
#include "health/common/HealthChecks.h"
#include "health/common/RegulatoryParams.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/QuotedCodes.h"
#include "platform/rtl/SafePath.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

namespace sfs = ServerFileSave;

namespace {

const QString kTodos = QStringLiteral("Todos los Regimenes");
const QString kSinAno = QStringLiteral("No se ha especificado el año del periodo a generar");
const QString kAnoNoValido = QStringLiteral("El año del periodo a generar no es válido");
constexpr int kEntidadIdSize = 250;
constexpr int kRegimenSize = 120;
constexpr int kColumnas = 6;
constexpr int kAltoFila = 18;

// The list of the chosen insurers: six columns of fixed rows, the Delete key handed to the form.
class EntidadList : public QListWidget {
public:
    EntidadList(QWidget* AParent, std::function<void(int)> AKeyDown) : QListWidget(AParent), FKeyDown(std::move(AKeyDown))
    {
        setObjectName(QStringLiteral("lbEntidad"));
        setFlow(QListView::TopToBottom);
        setWrapping(true);
        setResizeMode(QListView::Adjust);
        setUniformItemSizes(true);
        setFixedHeight(kAltoFila * 4 + 4);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Delete) {
            FKeyDown(e->key());
            return;
        }
        QListWidget::keyPressEvent(e);
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QListWidget::resizeEvent(e);
        setGridSize(QSize(qMax(40, viewport()->width() / kColumnas), kAltoFila));
    }

private:
    std::function<void(int)> FKeyDown;
};

QString empresaText(TClientDataSet* AEmpresa, const char* AField)
{
    TField* f = AEmpresa && AEmpresa->Active() && !AEmpresa->IsEmpty() ? AEmpresa->FindField(QLatin1String(AField))
                                                                       : nullptr;
    return f ? f->AsString().trimmed() : QString();
}

} // namespace

TfrmCircular014ReportView::TfrmCircular014ReportView(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmCircular014ReportView"));
    setCaption(QStringLiteral("Circular 14 de 2015"));
    resize(640, 360);
    pnForma = new QGroupBox(this);
    pnForma->setObjectName(QStringLiteral("pnForma"));
    pnForma->resize(560, 300);
    auto* outer = new QVBoxLayout(pnForma);
    pgForma = new PageControl(pnForma, QStringLiteral("pgForma"));
    outer->addWidget(pgForma);
    TabSheet* sheet = pgForma->addSheet(QStringLiteral("tsGenerar"), QStringLiteral(" Generación Circular "));
    auto* v = new QVBoxLayout(sheet);
    auto* g = new QGridLayout;
    v->addLayout(g);
    RegulatoryParams::PanelRows rows(sheet, g);

    edEntidadId = rows.codeCombo("edEntidadId");
    lbEntidadId = rows.nameLabel("lbEntidadId");
    rows.add(QStringLiteral("Entidad :"), edEntidadId, lbEntidadId);
    lbEntidad = new EntidadList(sheet, [this](int AKey) { lbEntidadKeyDown(AKey); });
    rows.add(QString(), lbEntidad, 3);   // the row under the insurer box

    cbRegimen = new CheckComboBox(sheet, QStringLiteral("cbRegimen"));
    cbRegimen->setEmptyText(kTodos);
    rows.add(QStringLiteral("Régimen(es) :"), cbRegimen, 3);

    edMes = new ImageComboBox(sheet, QStringLiteral("edMes"));
    const char* meses[] = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                           "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    for (int m = 1; m <= 12; ++m)
        edMes->Items().Add(QStringLiteral("%1 - %2").arg(m, 2, 10, QLatin1Char('0')).arg(QLatin1String(meses[m - 1])), m);
    edAno = new CalcEdit(sheet, QStringLiteral("edAno"));
    edAno->setDisplayFormat(QStringLiteral("##"));
    edAno->setDecimals(0);
    rows.addPair(QStringLiteral("Período :"), edMes, QStringLiteral("Año :"), edAno);
    g->setColumnStretch(3, 1);
    v->addStretch(1);

    auto* bottom = new QHBoxLayout;
    btAceptar = new QPushButton(QStringLiteral("&Generar"), pnForma);
    btAceptar->setObjectName(QStringLiteral("btAceptar"));
    btCerrar = new QPushButton(QStringLiteral("Cerrar"), pnForma);
    btCerrar->setObjectName(QStringLiteral("btCerrar"));
    bottom->addStretch(1);
    bottom->addWidget(btAceptar);
    bottom->addWidget(btCerrar);
    outer->addLayout(bottom);

    connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
    connect(btCerrar, &QPushButton::clicked, this, guardedSlot([this](bool) { Close(); }));
    ShowLikeForm(pnForma);
    setFocusCtl(edEntidadId);
}

TfrmCircular014ReportView::~TfrmCircular014ReportView() = default;

void TfrmCircular014ReportView::doCreateForm(StringList&)
{
    lbEntidadId->clear();
    cbRegimen->setItemHeight(21);
    const QDate hoy = naive::today().date();
    edMes->setEditValue(hoy.month());
    edAno->setValue(hoy.year());

    dmLocal = new TdmCircular014Report(this);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir \"Circular 14 de 2015\"."));
    dmLocal->setConexion(*dm, true);
    edMes->setImages(dm->ilImages);
    FFindHosp = new TFindHosp(this, dmLocal->svrFind);
    FFindHosp->setProperty("deleteBeforeControls", true);
    FFindHosp->BuscarEntidad(edEntidadId);
    edEntidadId->OnValidate = [this](QVariant& v, QString& t, bool& e) {
        t = edEntidadIdPropertiesValidate(v.toString());
        e = !t.isEmpty();
    };
    markCodeBox(*edEntidadId);
    {
        const FormHelpers::ScopeExit activate([this] { FFindHosp->setActive(true); });
        RegulatoryParams::loadRegimes(*dmLocal->svrCont, *dmLocal->tbTrabajo, *cbRegimen);
    }
    setFocusCtl(edEntidadId);
}

QString TfrmCircular014ReportView::edEntidadIdPropertiesValidate(const QString& AText)
{
    edEntidadId->setTag(0);
    const QString codigo = AText.trimmed();
    if (codigo.isEmpty()) {
        lbEntidadId->clear();
        return QString();
    }
    InsurerCheckTexts texts;
    texts.notFound = HealthTexts::AseguradoraNoEncontrada;
    texts.inactive.clear();   // any insurer known, whatever its state
    CodeCheck check = insurerCheck(QStringLiteral("edEntidadId"), texts);
    check.labelObject = QStringLiteral("lbEntidadId");
    check.labelField = QStringLiteral("NombreFdo");
    CodeCheckEnv env;
    env.conn = dmLocal ? dmLocal->svrCont : nullptr;
    env.dataset = [this](const QString&) { return dmLocal->tbTrabajo; };
    env.form = this;
    const QString error = runCodeCheck(check, env, *edEntidadId, codigo);
    if (error.isEmpty() && !Entidades().contains(codigo))
        lbEntidad->addItem(codigo);
    return error;
}

void TfrmCircular014ReportView::lbEntidadKeyDown(int AKey)
{
    if (AKey != Qt::Key_Delete)
        return;
    const int row = lbEntidad->currentRow();
    if (row < 0 || !lbEntidad->item(row)->isSelected())
        return;
    delete lbEntidad->takeItem(row);
}

QStringList TfrmCircular014ReportView::Entidades() const
{
    QStringList out;
    for (int i = 0; i < lbEntidad->count(); ++i)
        out << lbEntidad->item(i)->text();
    return out;
}

QString TfrmCircular014ReportView::NombreArchivo(const QString& ANit, const QString& AChequeo, int AMes, int AAno)
{
    const QString nit = ANit.trimmed();
    const QString chequeo = AChequeo.trimmed();
    if (nit.isEmpty())
        throw AppError(QStringLiteral("El servidor no envió el número de identificación de la empresa para nombrar el archivo"));
    const QString name = nit + chequeo + QStringLiteral("%1").arg(AMes, 2, 10, QLatin1Char('0')) + QString::number(AAno) +
                         QStringLiteral("179.txt");
    // The tax id and check digit come from the server: they must stay within one file name.
    if (SafePath::plainName(nit) != nit || (!chequeo.isEmpty() && SafePath::plainName(chequeo) != chequeo) ||
        SafePath::fileNameOnly(name) != name)
        throw AppError(QStringLiteral("Los datos de la empresa no forman un nombre de archivo válido: ") + name);
    return name;
}

void TfrmCircular014ReportView::llenarParametros(const QDate& AFechaIni)
{
    // Lists longer than their fields would reach the server cut short, and the file would
    // leave insurers or regimes out: they are refused instead.
    const auto codes = [](QWidget* AControl, const QStringList& AValues, CodeListShape AShape, int AMax,
                          const QString& ACaption) {
        try {
            return quotedCodes(AValues, AShape, AMax, ACaption);
        } catch (...) {
            SetFocusControl(AControl);
            throw;
        }
    };
    const QString entidades = codes(lbEntidad, Entidades(), CodeListShape::Plain, kEntidadIdSize, QStringLiteral("Entidad"));
    const QString regimenes =
        codes(cbRegimen, cbRegimen->checkedValues(), CodeListShape::Quoted, kRegimenSize, QStringLiteral("Régimen(es)"));
    TClientDataSet* p = dmLocal->tbParams;
    if (!p->Active())
        p->CreateDataSet();
    p->EmptyDataSet();
    p->Append();
    p->FieldByName(QStringLiteral("EntidadId"))->SetAsString(entidades);
    p->FieldByName(QStringLiteral("Regimen"))->SetAsString(regimenes);
    p->FieldByName(QStringLiteral("FechaIni"))->SetAsDateTime(QDateTime(AFechaIni, QTime(0, 0)));
    p->FieldByName(QStringLiteral("FechaFin"))->SetAsDateTime(QDateTime(AFechaIni.addMonths(1).addDays(-1), QTime(0, 0)));
    p->Post();
}

void TfrmCircular014ReportView::btAceptarClick()
{
    VerificarOnExits();
    VerificarRequerido(edAno, kSinAno);
    const double ano = std::round(edAno->Value());
    if (ano < 1 || ano > 9999)
        RaiseException(edAno, kAnoNoValido);
    const int mes = edMes->editValue().isValid() ? edMes->editValue().toInt() : 0;
    const QDate fechaIni(int(ano), mes, 1);
    if (!fechaIni.isValid())
        RaiseException(edMes, QStringLiteral("No se ha especificado el mes del periodo a generar"));
    llenarParametros(fechaIni);
    const QString folder = sfs::downloadsFolder({QStringLiteral("Circular14")});
    // The company of this reply names the file: one without it leaves no number of an
    // earlier reply (of the company before a change of company) to name it with.
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDatosEmpresa"), QStringLiteral("THospital"));
        takeReplyTable(call.client(), dmLocal->tbEmpresa);
    }
    const QString path = GenerarArchivo(folder, fechaIni);
    if (path.isEmpty())
        return;
    FLastFile = path;
    if (!DesktopService::instance().openDocument(path))
        DesktopService::instance().revealInFileManager(path);
}

QString TfrmCircular014ReportView::GenerarArchivo(const QString& AFolder, const QDate& AFechaIni)
{
    const QString name = NombreArchivo(empresaText(dmLocal->tbEmpresa, "NumeroNit"),
                                       empresaText(dmLocal->tbEmpresa, "Chequeo"), AFechaIni.month(), AFechaIni.year());
    const QString path = AFolder + QLatin1Char('/') + name;
    sfs::deleteOld(AFolder + QLatin1Char('/') + QFileInfo(name).completeBaseName(), {QStringLiteral("txt")});
    // Written to disk as it arrives; an empty body leaves no file.
    sfs::StreamingFile file(path);
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("GenerarCircular14"), QStringLiteral("THospitalInf"));
    call->AddParam(QStringLiteral("Params"), dmLocal->tbParams);
    call->getStream(file, QStringLiteral("Archivo"), true);
    return file.commit() ? path : QString();
}

QUORLA_REGISTER_FORM(TfrmCircular014ReportView);
