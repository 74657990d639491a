#include "health/servicerecordfiles/frmServiceRecordFilesViewUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/ProgressWindow.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/files/ServerFileSave.h"
#include "framework/lookupcore/FindContUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/common/HealthChecks.h"
#include "health/common/RegulatoryParams.h"
#include "health/servicerecordfiles/dmServiceRecordFilesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/AnsiText.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace sfs = ServerFileSave;

namespace {

const QString kTodos = QStringLiteral("Todos los Regimenes");
const QString kSedeNoValida = QStringLiteral("La Sede especificada no es válida");
const QString kAseguradora = QStringLiteral("El código de Aseguradora especificado no fue encontrado");
const QString kContrato = QStringLiteral("El contrato especificado no fue encontrado");
const QString kModalidad = QStringLiteral("La modalidad del contrato es diferente a la Seleccionada");
const QString kTipoDoc = QStringLiteral("El Tipo de Documento especificado no es válido");
const QString kPaquete = QStringLiteral("El Paquete especificado no existe");

// The file types of a run, in the order the files and control lines go.
QStringList tiposDe(int AVersion)
{
    if (AVersion == 3)
        return {QStringLiteral("AP"), QStringLiteral("AU")};
    QStringList tipos{QStringLiteral("US"), QStringLiteral("AF"), QStringLiteral("AC"), QStringLiteral("AP"),
                      QStringLiteral("AU"), QStringLiteral("AH"), QStringLiteral("AN"), QStringLiteral("AM"),
                      QStringLiteral("AT")};
    if (AVersion == 1)
        tipos << QStringLiteral("AD");
    return tipos;
}

qint64 whole(double v)
{
    return qint64(std::llround(v));
}

} // namespace

TfrmServiceRecordFilesView::TfrmServiceRecordFilesView(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmServiceRecordFilesView"));
    setCaption(QStringLiteral("Generación de Archivos RIPS"));
    resize(720, 590);
    pnForma = new QGroupBox(this);
    pnForma->setObjectName(QStringLiteral("pnForma"));
    pnForma->resize(640, 530);
    auto* outer = new QVBoxLayout(pnForma);
    pgForma = new PageControl(pnForma, QStringLiteral("pgForma"));
    outer->addWidget(pgForma, 1);
    TabSheet* sheet = pgForma->addSheet(QStringLiteral("tsGenerar"), QStringLiteral(" Generación de Archivos RIPS "));
    auto* v = new QVBoxLayout(sheet);
    auto* g = new QGridLayout;
    v->addLayout(g);
    RegulatoryParams::PanelRows rows(sheet, g);
    dbSede = rows.codeCombo("dbSede");
    lbSede = rows.nameLabel("lbSede");
    rows.add(QStringLiteral("Sede :"), dbSede, lbSede);

    edFechaIni = new DateEdit(sheet, QStringLiteral("edFechaIni"));
    edFechaFin = new DateEdit(sheet, QStringLiteral("edFechaFin"));
    rows.addPair(QStringLiteral("Fecha Inicial :"), edFechaIni, QStringLiteral("Fecha Final :"), edFechaFin);

    dbEntidadId = rows.codeCombo("dbEntidadId");
    lbEntidadId = rows.nameLabel("lbEntidadId");
    rows.add(QStringLiteral("Entidad :"), dbEntidadId, lbEntidadId);

    edTipoContrato = new ImageComboBox(sheet, QStringLiteral("edTipoContrato"));
    edTipoContrato->Items().Add(QStringLiteral("Por Evento"), QStringLiteral("E"));
    edTipoContrato->Items().Add(QStringLiteral("Capitado"), QStringLiteral("C"));
    edTipoContrato->Items().Add(QStringLiteral("Factura Multiusuario"), QStringLiteral("M"));
    edTipoContrato->setEditValue(QStringLiteral("E"));
    rows.add(QStringLiteral(" Modalidad Contrato :"), edTipoContrato);

    dbContratoId = rows.codeCombo("dbContratoId");
    dbContratoII = rows.codeCombo("dbContratoII");
    rows.add(QStringLiteral("Contrato (s) :"), dbContratoId, 1);
    g->addWidget(dbContratoII, rows.row() - 1, 2);

    edTipoDocId = rows.codeCombo("edTipoDocId");
    rows.add(QStringLiteral("Tipo Factura :"), edTipoDocId);

    mFacturas = new Memo(sheet, QStringLiteral("mFacturas"));
    mFacturas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mFacturas->setFixedHeight(60);
    rows.add(QStringLiteral("Facturas :"), mFacturas, 3);

    edDocumento = rows.wholeNumber("edDocumento");
    edDocFinal = rows.wholeNumber("edDocFinal");
    rows.addPair(QStringLiteral("Factura Nro :"), edDocumento, QStringLiteral("Hasta el :"), edDocFinal);

    edPaquete = rows.wholeNumber("edPaquete");
    cbPaquete = new CheckBox(QStringLiteral("Solo facturas Empaquetadas"), sheet, QStringLiteral("cbPaquete"));
    rows.add(QStringLiteral("Paquete :"), edPaquete);
    // Its own row under the package, with no caption of its own.
    rows.add(QString(), cbPaquete, 3);

    edFacturaCap = new TextEdit(sheet, QStringLiteral("edFacturaCap"));
    edFacturaCap->setMaxLength(20);
    edValorCap = new CalcEdit(sheet, QStringLiteral("edValorCap"));
    rows.add(QStringLiteral("Factura Capitada :"), edFacturaCap);
    rows.add(QStringLiteral("Valor Capitado :"), edValorCap);

    edRemision = rows.wholeNumber("edRemision");
    rows.add(QStringLiteral("Remisión :"), edRemision);

    cbRegimen = new CheckComboBox(sheet, QStringLiteral("cbRegimen"));
    cbRegimen->setEmptyText(kTodos);
    cbRegimen->setItemHeight(21);
    rows.add(QStringLiteral("Régimen(es) :"), cbRegimen, 3);

    edordenadoPor = new ImageComboBox(sheet, QStringLiteral("edordenadoPor"));
    edordenadoPor->Items().Add(QStringLiteral("Ordenado Por Facturas"), 1);
    edordenadoPor->Items().Add(QStringLiteral("Ordenado Por Paquetes"), 2);
    edordenadoPor->setEditValue(1);
    rows.add(QStringLiteral("Ordenado Por :"), edordenadoPor, 2);

    edVersion = new ImageComboBox(sheet, QStringLiteral("edVersion"));
    edVersion->Items().Add(QStringLiteral("Resolución 3374 de 2000"), 1);
    edVersion->Items().Add(QStringLiteral("Circular 0024 de 2015"), 2);
    edVersion->Items().Add(QStringLiteral("Datos Extendidos"), 3);
    edVersion->setEditValue(1);
    rows.add(QStringLiteral("Versión :"), edVersion, 2);
    g->setColumnStretch(3, 1);
    v->addStretch(1);

    auto* bottom = new QHBoxLayout;
    lbProgreso = new QLabel(pnForma);
    lbProgreso->setObjectName(QStringLiteral("lbProgreso"));
    QFont bold = lbProgreso->font();
    bold.setBold(true);
    lbProgreso->setFont(bold);
    lbProgreso->setStyleSheet(QStringLiteral("color: maroon;"));
    btAceptar = new QPushButton(QStringLiteral("&Generar RIPS"), pnForma);
    btAceptar->setObjectName(QStringLiteral("btAceptar"));
    btCerrar = new QPushButton(QStringLiteral("Cerrar"), pnForma);
    btCerrar->setObjectName(QStringLiteral("btCerrar"));
    bottom->addWidget(lbProgreso, 1);
    bottom->addWidget(btAceptar);
    bottom->addWidget(btCerrar);
    outer->addLayout(bottom);

    connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
    connect(btCerrar, &QPushButton::clicked, this, guardedSlot([this](bool) { Close(); }));
    edPaquete->OnChange = [this] { edPaquetePropertiesEditValueChanged(); };
    edTipoContrato->OnChange = [this] { edTipoContratoPropertiesValidate(); };
    setIniParams();
    edTipoContratoPropertiesValidate();
    ShowLikeForm(pnForma);
    setFocusCtl(dbEntidadId);
}

TfrmServiceRecordFilesView::~TfrmServiceRecordFilesView() = default;

void TfrmServiceRecordFilesView::setIniParams()
{
    lbSede->clear();
    lbEntidadId->clear();
    lbProgreso->clear();
    RegulatoryParams::presetPreviousMonth(*edFechaIni, *edFechaFin, naive::today().date());
}

void TfrmServiceRecordFilesView::doCreateForm(StringList&)
{
    dmLocal = new TdmServiceRecordFiles(this);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir \"Generación de Archivos RIPS\"."));
    dmLocal->setConexion(*dm, true);
    for (ImageComboBox* c : {edTipoContrato, edordenadoPor, edVersion})
        c->setImages(dm->ilImages);
    FFindHosp = new TFindHosp2(this, dmLocal->svrFind);
    FFindHosp->setProperty("deleteBeforeControls", true);
    FFindHosp->BuscarSede(dbSede);
    FFindHosp->BuscarEntidad(dbEntidadId);
    FFindHosp->BuscarContratoRIPS(dbContratoId, edFechaIni, edFechaIni);
    FFindHosp->BuscarContratoRIPS(dbContratoII, edFechaIni, edFechaIni);
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->setProperty("deleteBeforeControls", true);
    FFindCont->BuscarTipoDoc(edTipoDocId, QStringLiteral("'FV'"));

    dbSede->OnValidate = [this](QVariant& v, QString& t, bool& e) {
        dbSede->setTag(0);
        if (v.toString().isEmpty()) {
            lbSede->clear();
            return;
        }
        t = runCheck(siteCheck(QStringLiteral("dbSede"), kSedeNoValida, QStringLiteral("lbSede")), dbSede, v.toString());
        e = !t.isEmpty();
    };
    dbEntidadId->OnValidate = [this](QVariant& v, QString& t, bool& e) {
        dbEntidadId->setTag(0);
        if (v.toString().isEmpty()) {
            lbEntidadId->clear();
            return;
        }
        InsurerCheckTexts texts;
        texts.notFound = kAseguradora;
        texts.inactive.clear();
        CodeCheck check = insurerCheck(QStringLiteral("dbEntidadId"), texts);
        check.labelObject = QStringLiteral("lbEntidadId");
        check.labelField = QStringLiteral("NombreFdo");
        t = runCheck(check, dbEntidadId, v.toString());
        e = !t.isEmpty();
    };
    for (LookupComboBox* contrato : {dbContratoId, dbContratoII}) {
        contrato->OnValidate = [this, contrato](QVariant& v, QString& t, bool& e) {
            contrato->setTag(0);
            if (v.toString().isEmpty())
                return;
            const CodeCheck check =
                periodContractCheck(contrato->objectName(), kContrato, QStringLiteral("dbEntidadId"),
                                    QStringLiteral("lbEntidadId"), [this] { return modalidad(); }, kModalidad);
            t = runCheck(check, contrato, v.toString());
            e = !t.isEmpty();
        };
    }
    edTipoDocId->OnValidate = [this](QVariant& v, QString& t, bool& e) {
        if (v.toString().isEmpty())
            return;
        t = runCheck(documentTypeCheck(QStringLiteral("edTipoDocId"), kTipoDoc), edTipoDocId, v.toString());
        e = !t.isEmpty();
    };
    edPaquete->OnValidate = [this](QVariant& v, QString& t, bool& e) {
        if (!packageNeedsCheck(v.toString()))
            return;
        CodeCheckEnv env;
        env.conn = dmLocal->svrCont;
        env.dataset = [this](const QString&) { return dmLocal->tbTrabajo; };
        env.form = this;
        QString text = v.toString().trimmed();
        bool ok = false;
        const double n = text.toDouble(&ok);
        if (ok)
            text = QString::number(whole(n));
        t = runCodeCheck(packageCheck(QStringLiteral("edPaquete"), kPaquete), env, *edPaquete, text);
        e = !t.isEmpty();
    };
    for (DataEditor* box : std::initializer_list<DataEditor*>{dbSede, dbEntidadId, dbContratoId, dbContratoII,
                                                              edTipoDocId, edPaquete})
        markCodeBox(*box);

    if (TdmBase* base = dmLocal->dmBase())
        RegulatoryParams::presetSessionSite(*base, *dbSede, lbSede);
    {
        const FormHelpers::ScopeExit activate([this] {
            FFindHosp->setActive(true);
            FFindCont->setActive(true);
        });
        CargarRegimenes();
    }
    edPaquetePropertiesEditValueChanged();
    setFocusCtl(dbEntidadId);
}

void TfrmServiceRecordFilesView::CargarRegimenes()
{
    RegulatoryParams::loadRegimes(*dmLocal->svrCont, *dmLocal->tbTrabajo, *cbRegimen);
}

QString TfrmServiceRecordFilesView::runCheck(const CodeCheck& ACheck, LookupComboBox* ACombo, const QString& AText)
{
    CodeCheckEnv env;
    env.conn = dmLocal ? dmLocal->svrCont : nullptr;
    env.dataset = [this](const QString&) { return dmLocal->tbTrabajo; };
    env.form = this;
    return runCodeCheck(ACheck, env, *ACombo, AText);
}

QString TfrmServiceRecordFilesView::modalidad() const
{
    return edTipoContrato->editValue().toString();
}

void TfrmServiceRecordFilesView::edPaquetePropertiesEditValueChanged()
{
    cbPaquete->setEnabled(whole(edPaquete->Value()) == 0);
}

void TfrmServiceRecordFilesView::edTipoContratoPropertiesValidate()
{
    edFacturaCap->setText(QString());
    edValorCap->setValue(0);
    const bool capitado = modalidad() == QLatin1String("C");
    edFacturaCap->setEnabled(capitado);
    edValorCap->setEnabled(capitado);
}

void TfrmServiceRecordFilesView::ValidarDatosEntrada()
{
    VerificarRequerido(edFechaIni, QStringLiteral("No se ha especificado la Fecha Inicial"));
    VerificarRequerido(edFechaFin, QStringLiteral("No se ha especificado la Fecha Final"));
    const auto refuse = [](QWidget* AControl, const QString& AMessage) {
        if (AControl->isEnabled())
            SetFocusControl(AControl);
        throw AppError(AMessage);
    };
    if (modalidad() == QLatin1String("C")) {
        if (edFacturaCap->text().trimmed().isEmpty())
            refuse(edFacturaCap, QStringLiteral("No se ha especificado el número de la Factura Capitada"));
        // The amount travels to four decimals: one that rounds to nothing is no value.
        if (edValorCap->currencyValue() <= Currency())
            refuse(edValorCap, QStringLiteral("No se ha especificado el Valor de la Factura Capitada"));
    }
    if (edRemision->Value() <= 0)
        refuse(edRemision, QStringLiteral("No se ha especificado el número de Remisión"));
}

void TfrmServiceRecordFilesView::llenarParametros()
{
    TClientDataSet* p = dmLocal->tbParams;
    if (!p->Active())
        p->CreateDataSet();
    const QString regimenes = RegulatoryParams::checkedRegimes(*cbRegimen, *p, QStringLiteral("Regimen"));
    p->EmptyDataSet();
    p->Append();
    const auto set = [p](const char* field) { return p->FieldByName(QString::fromLatin1(field)); };
    set("EntidadId")->SetAsLargeInt(dbEntidadId->Tag());
    set("ContratoId")->SetAsLargeInt(dbContratoId->Tag());
    set("ContratoII")->SetAsLargeInt(dbContratoII->Tag());
    set("FechaIni")->SetAsDateTime(edFechaIni->Date());
    set("FechaFin")->SetAsDateTime(edFechaFin->Date());
    set("SedeId")->SetAsLargeInt(dbSede->Tag());
    set("TipoDocId")->SetAsString(edTipoDocId->text().trimmed());
    set("Documento")->SetAsLargeInt(edDocumento->text().trimmed().toLongLong());
    set("DocFinal")->SetAsLargeInt(edDocFinal->text().trimmed().toLongLong());
    set("Facturas")->SetAsString(mFacturas->toPlainText());
    set("FvCapitada")->SetAsString(edFacturaCap->text());
    // The amount as typed, to four decimals, never rounded through a binary fraction.
    set("ValorCap")->SetAsCurrency(edValorCap->currencyValue());
    set("PaqueteId")->SetAsLargeInt(whole(edPaquete->Value()));
    set("Regimen")->SetAsString(regimenes);
    set("TipoContrato")->SetAsString(modalidad());
    set("Version")->SetAsInteger(edVersion->editValue().toInt());
    set("OrdenadoPor")->SetAsInteger(edordenadoPor->editValue().toInt());
    set("Empaquetado")->SetAsString(cbPaquete->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    p->Post();
}

QString TfrmServiceRecordFilesView::VerificaCarpetaRIPS()
{
    // The insurer code and contract number as typed, each made a plain folder name.
    return sfs::downloadsFolder({QStringLiteral("RIPS"), dbEntidadId->text().trimmed(), dbContratoId->text().trimmed()});
}

QString TfrmServiceRecordFilesView::nombreArchivo(const QString& ATipo) const
{
    return ATipo + QStringLiteral("%1").arg(whole(edRemision->Value()), 6, 10, QLatin1Char('0'));
}

void TfrmServiceRecordFilesView::btAceptarClick()
{
    // A run in progress keeps its button disabled; a call arriving anyway is ignored.
    if (!btAceptar->isEnabled())
        return;
    VerificarOnExits();
    // A code its box refused (a site, insurer or contract the server does not know) stays
    // in the box when the user goes on: it is checked again, and refused, before any run.
    recheckCodeBoxes(this);
    ValidarDatosEntrada();
    llenarParametros();
    const QString folder = VerificaCarpetaRIPS();
    const int version = dmLocal->tbParams->FieldByName(QStringLiteral("Version"))->AsInteger();
    {
        BusyRun run({.disable = btAceptar, .label = lbProgreso});
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDatosEmpresa"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("SedeId"), int64_t(dbSede->Tag()));
            // The provider codes are this run's site's: a reply without them leaves none,
            // never those of the site of an earlier run.
            takeReplyTable(call.client(), dmLocal->tbEmpresa);
        }
        QStringList lines;
        try {
            for (const QString& tipo : tiposDe(edVersion->editValue().toInt()))
                GenerarRIPS(run, folder, tipo, lines);
        } catch (...) {
            // The files already saved keep their control lines.
            if (version != 3) {
                try {
                    EscribirControl(folder, lines);
                } catch (...) {
                }
            }
            throw;
        }
        if (version != 3)
            EscribirControl(folder, lines);
    }
    FLastFolder = folder;
    sfs::openFolder(folder);
}

void TfrmServiceRecordFilesView::GenerarRIPS(BusyRun& ARun, const QString& AFolder, const QString& ATipo,
                                            QStringList& ALines)
{
    ARun.setText(QStringLiteral("Generando ") + ATipo + QStringLiteral("...."));
    const QString nombre = nombreArchivo(ATipo);
    const QString base = AFolder + QLatin1Char('/') + nombre;
    sfs::deleteOld(base, {QStringLiteral("txt"), QStringLiteral("err")});

    TClientDataSet* p = dmLocal->tbParams;
    p->Edit();
    p->FieldByName(QStringLiteral("TipoRIPS"))->SetAsString(ATipo);
    p->Post();

    TClientDataSet* empresa = dmLocal->tbEmpresa;
    const auto empresaText = [empresa](const QString& AField) {
        TField* f = empresa->Active() ? empresa->FindField(AField) : nullptr;
        return f ? f->AsString() : QString();
    };
    const QString codigo = empresaText(dbSede->Tag() != 0 ? QStringLiteral("CodigoHabSede") : QStringLiteral("CodigoHab"));

    // The reply says whether the file is the records or their errors; the file itself is
    // then fetched and written to disk as it arrives, never held whole in memory (a RIPS
    // file may be hundreds of megabytes).
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("GenerarRIPS"), QStringLiteral("THospitalInf"));
    call->AddParam(QStringLiteral("Params"), p);
    const bool errores = call->getValueStr(QStringLiteral("IndError"), true) == QLatin1String("S");
    sfs::StreamingFile file(base + (errores ? QStringLiteral(".err") : QStringLiteral(".txt")));
    call->getStream(file, QStringLiteral("Archivo"));
    if (errores) {
        file.commit();
        return;
    }
    if (!file.commit(sfs::DropFinalBreak))
        return;
    ALines << QStringLiteral("%1,%2,%3,%4")
                  .arg(codigo, naive::today().date().toString(QStringLiteral("dd/MM/yyyy")), nombre)
                  .arg(file.lines(sfs::DropFinalBreak));
}

void TfrmServiceRecordFilesView::EscribirControl(const QString& AFolder, const QStringList& ALines)
{
    if (ALines.isEmpty())
        return;
    QByteArray text = AnsiText::linesToAnsiText(ALines);
    text.chop(2);   // no break after the last line
    sfs::saveBytes(AFolder + QStringLiteral("/CT") + nombreArchivo(QString()) + QStringLiteral(".txt"), text);
}

QUORLA_REGISTER_FORM(TfrmServiceRecordFilesView);
