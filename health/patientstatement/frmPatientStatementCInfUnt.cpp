#include "health/patientstatement/frmPatientStatementCInfUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/common/HealthChecks.h"
#include "health/patientstatement/SignaturePicture.h"
#include "health/patientstatement/dmPatientStatementUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>
#include <QVBoxLayout>

using FormHelpers::fieldText;

namespace {

constexpr int kLineHeight = 34;
constexpr int kColumnOffset = 450;
constexpr int kDatoSize = 250; // the report row's text fields

enum VariableKind { kTexto = 1, kNumero = 6, kFecha = 11 };

// The professional's fields of the admission row, in the order kept.
const QStringList kMedicoFields{QStringLiteral("MedicoId"), QStringLiteral("NombreUsr"), QStringLiteral("CodigoUsr")};

} // namespace

TfrmPatientStatementCInf::TfrmPatientStatementCInf(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientStatementCInf"));
    setCaption(QStringLiteral("Consentimiento Informado"));
    tbFormatoFld = new TClientDataSet(QStringLiteral("tbFormatoFld"), this);
    auto* layout = new QVBoxLayout(this);
    lbFormato = new QLabel(this);
    lbFormato->setObjectName(QStringLiteral("lbFormato"));
    QFont bold = lbFormato->font();
    bold.setBold(true);
    lbFormato->setFont(bold);
    layout->addWidget(lbFormato);

    sbCaptura = new QScrollArea(this);
    sbCaptura->setObjectName(QStringLiteral("sbCaptura"));
    pnCaptura = new QWidget;
    pnCaptura->setObjectName(QStringLiteral("pnCaptura"));
    ttMedicoId = new QLabel(QStringLiteral("Profesional :"), pnCaptura);
    ttMedicoId->setObjectName(QStringLiteral("ttMedicoId"));
    ttMedicoId->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ttMedicoId->setGeometry(8, 8, 140, 24);
    edMedicoId = new LookupComboBox(pnCaptura, QStringLiteral("edMedicoId"));
    edMedicoId->Properties().CharCase = TEditCharCase::ecUpperCase;
    edMedicoId->setGeometry(156, 8, 120, 24);
    lbMedicoId = new QLabel(pnCaptura);
    lbMedicoId->setObjectName(QStringLiteral("lbMedicoId"));
    lbMedicoId->setGeometry(284, 8, 560, 24);
    pnCaptura->resize(900, 48);
    sbCaptura->setWidget(pnCaptura);
    layout->addWidget(sbCaptura, 1);

    imFirma = new SignaturePicture(this, QStringLiteral("imFirma"));
    imFirma->setFixedSize(650, 215);
    auto* firma = new QHBoxLayout;
    firma->addWidget(imFirma);
    auto* sources = new QVBoxLayout;
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    const auto source = [&](QPushButton*& button, const char* name, Action*& action, const char* actionName,
                            const char* caption, const char* image, std::function<void()> run) {
        action = FormHelpers::addAction(*acManager, this, QLatin1String(actionName), QString::fromUtf8(caption),
                                        QLatin1String(image));
        action->setExecuteHandler([run](Action&) { run(); });
        button = new QPushButton(QString::fromUtf8(caption), this);
        button->setObjectName(QLatin1String(name));
        connect(button, &QPushButton::clicked, action, [action] { action->trigger(); });
        sources->addWidget(button);
    };
    source(cxButton1, "cxButton1", acFirmar, "acFirmar", "Firmar Documento", "edit", [this] { acFirmarExecute(); });
    source(btScanner, "btScanner", acScanner, "acScanner", "Desde Dispositivo", "firma", [this] { acScannerExecute(); });
    source(btImagen, "btImagen", acImagen, "acImagen", "Pegar Portapapeles", "paste", [this] { acImagenExecute(); });
    source(btArchivo, "btArchivo", acArchivo, "acArchivo", "Adjuntar Archivo", "open", [this] { acArchivoExecute(); });
    sources->addStretch(1);
    firma->addLayout(sources);
    firma->addStretch(1);
    layout->addLayout(firma);

    auto* buttons = new QHBoxLayout;
    btImprimir = new QPushButton(QStringLiteral("Imprimir Formato"), this);
    btImprimir->setObjectName(QStringLiteral("btImprimir"));
    buttons->addWidget(btImprimir);
    buttons->addStretch(1);
    btAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    btAceptar->setObjectName(QStringLiteral("btAceptar"));
    btCerrar = new QPushButton(QStringLiteral("Cancelar"), this);
    btCerrar->setObjectName(QStringLiteral("btCerrar"));
    buttons->addWidget(btAceptar);
    buttons->addWidget(btCerrar);
    layout->addLayout(buttons);
    connect(btImprimir, &QPushButton::clicked, this, [this] { guarded([this] { btImprimirClick(); }); });
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    connect(btCerrar, &QPushButton::clicked, this, [this] { Close(mrCancel); });

    edMedicoId->OnValidate = [this](QVariant& value, QString& error, bool& failed) {
        error = edMedicoIdPropertiesValidate(value.toString());
        failed = !error.isEmpty();
    };
    markCodeBox(*edMedicoId);
}

TfrmPatientStatementCInf::~TfrmPatientStatementCInf()
{
    edMedicoId->OnValidate = nullptr;
}

void TfrmPatientStatementCInf::doCreateForm(StringList& AParams)
{
    TdmBase* session = dmData();
    if (!session)
        throw AppError(QStringLiteral("No hay una sesión activa para el Consentimiento Informado."));
    lbMedicoId->clear();
    FormHelpers::setActionImages(session, *acManager);
    dmLocal = new TdmPatientStatement(this);
    dmPrint = new TdmPrint(this);
    dmLocal->setConexion(*session, true);
    dmPrint->setServerConn(dmLocal->svrCont, session->getEmpresaId());
    FFindHosp = new TFindHosp(this, dmLocal->svrFind);
    FFindHosp->setProperty("deleteBeforeControls", true);
    FFindHosp->BuscarPersonal(edMedicoId);
    const auto number = [&](const char* name) { return StrToIntDef(AParams.values(QLatin1String(name)).trimmed(), 0); };
    FIngresoId = number("IngresoId");
    FFormatoId = number("FormatoId");
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getIngresoFormatoCInf"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("FormatoId"), FFormatoId);
        call->getDataSet(dmLocal->tbDetalle, nullptr, QStringLiteral("Variables"), true);
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("Formato"), false);
        cargarVariablesForm();
        call->getDataSet(dmLocal->tbIngreso, tbFormatoFld, QStringLiteral("result"), false);
        FMedicoServidor.clear();
        for (const QString& name : kMedicoFields) {
            TField* f = dmLocal->tbIngreso->Active() && !dmLocal->tbIngreso->IsEmpty()
                ? dmLocal->tbIngreso->FindField(name)
                : nullptr;
            FMedicoServidor << (f ? f->Value() : QVariant());
        }
        call->getDataSet(dmLocal->tbUsuario, nullptr, QStringLiteral("Usuario"), false);
        call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    }
    // The document prints the admission's record: without it there is nothing to sign.
    if (!dmLocal->tbIngreso->Active() || dmLocal->tbIngreso->IsEmpty())
        throw AppError(QString::fromUtf8("El servidor no devolvió el ingreso %1 para el Consentimiento Informado").arg(FIngresoId));
    lbFormato->setText(fieldText(dmLocal->tbTrabajo, QStringLiteral("NombreFrm")));
    const PrintBinding consentimiento{.code = QStringLiteral("CONSINF%1").arg(FFormatoId),
                                      .datasets = {{.userName = QStringLiteral("Ingreso"), .dataset = QStringLiteral("tbIngreso")},
                                                   {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                                                   {.userName = QStringLiteral("Historia"), .dataset = QStringLiteral("tbUsuario")}}};
    bindPrintBinding(*dmPrint, consentimiento, [this](const QString& name) { return dmLocal->dataset(name); });
    FFindHosp->setActive(true);
    setFocusCtl(edMedicoId);
}

void TfrmPatientStatementCInf::AgregarRegistroDet(int ACodigo, const QString& ANombreParm)
{
    TClientDataSet* det = dmLocal->tbDetalle;
    det->Append();
    det->FieldByName(QStringLiteral("Codigo"))->SetAsInteger(ACodigo);
    det->FieldByName(QStringLiteral("NombreParm"))->SetAsString(ANombreParm);
    if (!ANombreParm.isEmpty())
        det->FieldByName(QStringLiteral("ValorInt"))->SetAsInteger(kTexto);
    det->Post();
}

void TfrmPatientStatementCInf::cargarVariablesForm()
{
    TClientDataSet* det = dmLocal->tbDetalle;
    tbFormatoFld->Close();
    tbFormatoFld->FieldDefs().Clear();
    if (!det->Active()) {
        det->FieldDefs().Clear();
        det->FieldDefs().Add(QStringLiteral("Codigo"), ftInteger);
        det->FieldDefs().Add(QStringLiteral("NombreParm"), ftString, 250);
        det->FieldDefs().Add(QStringLiteral("ValorInt"), ftInteger);
        det->CreateDataSet();
    }
    // Without variables of its own the template offers its five default ones.
    if (det->IsEmpty())
        for (int i = 1; i <= 5; ++i)
            AgregarRegistroDet(i, fieldText(dmLocal->tbTrabajo, QStringLiteral("NombreDato%1").arg(i)));
    int top = edMedicoId->y();
    int offset = 0;
    for (det->First(); !det->Eof(); det->Next()) {
        if (offset == 0)
            top += kLineHeight;
        const QString codigo = fieldText(det, QStringLiteral("Codigo"));
        const QString dato = QStringLiteral("DatoInf") + codigo;
        tbFormatoFld->FieldDefs().Add(dato, ftString, kDatoSize);
        const QString caption = fieldText(det, QStringLiteral("NombreParm"));
        if (!caption.isEmpty() && !pnCaptura->findChild<QWidget*>(dato)) {
            auto* label = new QLabel(caption + QStringLiteral(" :"), pnCaptura);
            label->setObjectName(QStringLiteral("lbDato") + codigo);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            label->setGeometry(ttMedicoId->x() + offset, top, ttMedicoId->width(), edMedicoId->height());
            label->show();
            QWidget* input = nullptr;
            int width = 0;
            switch (FormHelpers::fieldInt(det, QStringLiteral("ValorInt"))) {
            case kTexto: {
                // The row keeps 250 characters: what is typed beyond would not print.
                auto* text = new TextEdit(pnCaptura, dato);
                text->setMaxLength(kDatoSize);
                input = text;
                width = 250;
                break;
            }
            case kNumero:
                input = new CalcEdit(pnCaptura, dato);
                width = 120;
                break;
            case kFecha:
                input = new DateEdit(pnCaptura, dato);
                static_cast<DateEdit*>(input)->clear();
                width = 110;
                break;
            default:
                break;
            }
            if (input) {
                input->setGeometry(edMedicoId->x() + offset, top, width, edMedicoId->height());
                input->show();
            }
        }
        offset = offset == 0 ? kColumnOffset : 0;
    }
    tbFormatoFld->CreateDataSet();
    pnCaptura->resize(std::max(pnCaptura->width(), edMedicoId->x() + kColumnOffset + 260), top + kLineHeight + 8);
}

QString TfrmPatientStatementCInf::edMedicoIdPropertiesValidate(const QString& ACodigo)
{
    edMedicoId->setTag(0);
    // The name beside the box is the professional chosen, or none.
    lbMedicoId->clear();
    if (ACodigo.trimmed().isEmpty())
        return {};
    try {
        TClientDataSet* rows = dmLocal->tbTrabajo;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getPersonalXCodigo"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("CodigoUsr"), ACodigo);
            // Only this code's professional: a reply without one refuses the code instead
            // of taking the professional (or the template) the table held before.
            takeReplyTable(call.client(), rows, nullptr, QStringLiteral("result"), true);
        }
        if (!rows->Active() || rows->IsEmpty())
            return HealthTexts::IdentificacionNoEncontrada;
        edMedicoId->setTag(FormHelpers::fieldLargeInt(rows, QStringLiteral("UsuarioId")));
        lbMedicoId->setText(fieldText(rows, QStringLiteral("NombreUsr")));
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

void TfrmPatientStatementCInf::DatosImprimir()
{
    TClientDataSet* ingreso = dmLocal->tbIngreso;
    if (!ingreso->Active())
        return;
    if (ingreso->IsEmpty())
        ingreso->Append();
    else
        ingreso->Edit();
    try {
        const auto put = [ingreso](const QString& field, const QVariant& value) {
            if (TField* f = ingreso->FindField(field)) {
                if (value.isNull())
                    f->Clear();
                else
                    f->SetValue(value);
            }
        };
        // The professional chosen; none chosen (or the choice undone) prints the
        // admission's own, not the one of an earlier preview.
        const QList<QVariant> medico = edMedicoId->Tag() > 0
            ? QList<QVariant>{edMedicoId->Tag(), lbMedicoId->text(), edMedicoId->Text()}
            : FMedicoServidor;
        for (int i = 0; i < kMedicoFields.size() && i < medico.size(); ++i)
            put(kMedicoFields.at(i), medico.at(i));
        for (int i = 0; i < tbFormatoFld->FieldDefs().Count(); ++i) {
            const QString name = tbFormatoFld->FieldDefs()[i].Name();
            QWidget* control = pnCaptura->findChild<QWidget*>(name);
            TField* field = ingreso->FindField(name);
            if (!control || !field)
                continue;
            QString text;
            if (auto* t = qobject_cast<TextEdit*>(control))
                text = t->Text();
            else if (auto* c = qobject_cast<CalcEdit*>(control))
                text = c->text();
            else if (auto* d = qobject_cast<DateEdit*>(control))
                text = d->isNull() ? QString() : d->text();
            else
                continue;
            field->SetAsString(text);
        }
        ingreso->Post();
    } catch (...) {
        ingreso->Cancel();
        throw;
    }
}

bool TfrmPatientStatementCInf::prepararInforme()
{
    report::Report& report = *dmPrint->frInforme;
    report.setPicture(QStringLiteral("imFirma"), imFirma->Picture());
    if (report.prepare() && report.preparedPages() > 0)
        return true;
    // Nothing is stored when nothing could be laid out: an empty PDF would stand as the
    // patient's consent.
    ShowMessage(QStringLiteral("No fue posible generar el documento: el informe no tiene diseño o no produjo páginas."));
    return false;
}

void TfrmPatientStatementCInf::btImprimirClick()
{
    DatosImprimir();
    if (prepararInforme())
        dmPrint->frInforme->showPreview();
}

QString TfrmPatientStatementCInf::pdfName(const QString& ANombreFrm)
{
    const qsizetype cut = std::max(ANombreFrm.lastIndexOf(QLatin1Char('\\')), ANombreFrm.lastIndexOf(QLatin1Char(':')));
    QString name = ANombreFrm.mid(cut + 1);
    // A name holding "/" would name a folder on the server.
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    return name + QStringLiteral(".pdf");
}

void TfrmPatientStatementCInf::btAceptarClick()
{
    DatosImprimir();
    if (!prepararInforme())
        return;
    QBuffer pdf;
    pdf.open(QIODevice::ReadWrite);
    dmPrint->frInforme->exportPdf(pdf);
    pdf.seek(0);
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("AdjuntarArchivoNovedad"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), 1);
        call->AddParam(QStringLiteral("Archivo"), static_cast<QIODevice*>(&pdf));
        call->AddParam(QStringLiteral("Nombre"), pdfName(lbFormato->text()));
        call->AddParam(QStringLiteral("Descripcion"), QString());
        call->AddParam(QStringLiteral("Tamano"), int64_t(pdf.size()));
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
    }
    // The consent is attached: the form closes even when its opener then fails, so a
    // second Aceptar never attaches the same document again.
    CloseSaved(mrOk);
}

void TfrmPatientStatementCInf::acFirmarExecute()
{
    StringList p;
    FormHelpers::showModalForm(*this, QStringLiteral("Beneficiaries.BPL"), QStringLiteral("TfrmBeneficiariesFirm"), p,
                               [this](StringList& results) { FirmaEditFinish(results); });
}

void TfrmPatientStatementCInf::FirmaEditFinish(StringList& AResults)
{
    if (AResults.count() == 0 || !AResults.objects(0))
        return;
    const QImage firma = AResults.objects(0)->property("Picture").value<QImage>();
    if (!firma.isNull())
        imFirma->setPicture(firma.copy());
}

void TfrmPatientStatementCInf::acScannerExecute()
{
    StringList p;
    p.addObject(QStringLiteral("Image"), imFirma);
    FormHelpers::showModalForm(*this, QStringLiteral("PatientStatement.BPL"), QStringLiteral("TfrmPatientStatementFirm"), p);
}

void TfrmPatientStatementCInf::acImagenExecute()
{
    const QImage image = ClipboardService::instance().image();
    if (!image.isNull())
        imFirma->setPicture(image);
}

void TfrmPatientStatementCInf::acArchivoExecute()
{
    const QString file = MessageService::instance().getOpenFileName(QStringLiteral("Adjuntar Archivo"), QString(),
                                                                     QStringLiteral("Todos los Archivos (*.*)"));
    if (!file.isEmpty())
        imFirma->loadFromFile(file);
}

QUORLA_REGISTER_FORM(TfrmPatientStatementCInf);
