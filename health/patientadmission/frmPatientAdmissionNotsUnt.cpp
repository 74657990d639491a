// The notes of an admission, one list per kind: "Anotaciones" lists them by the time
// they refer to, formatted as written, with who wrote them; a note is written by a user
// holding the kind's right while the admission is open (administrative and
// clinical-history notes also on a closed one), corrected by its author within a day of
// the server's time, and "NTA" lifts both limits. The dialog edits the note in rich
// text (bold, italic, underline, font), refuses a note shorter than ten characters or
// dated before the admission's entry, and hands the saved note back to the list. The
// server keeps them (getNotasIngreso, GetNotaIngreso, GuardarNotaHistoria).
#include "health/patientadmission/frmPatientAdmissionNotsUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/ReadingListForm.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/PatientAdmissionRights.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/devices/FontDialogService.h"
#include "platform/rtl/AnsiText.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/RtfCodec.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RichTextEdit.h"
#include "platform/widgets/SmallEditors.h"
#include "platform/widgets/ToolBar.h"

#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <iterator>

using FormControls::tableText;
using PatientAdmissionRights::kPrograma;

namespace nots {

const NoteKind kKinds[] = {
    {7, "Notas de Enfermeria", " Nota de Enfermería ", "ENF", "PATIENTADMISSIONNOTE"},
    {8, "Notas Administrativas", " Nota Administrativa ", "ADM", "PATIENTADMISSIONNOTA"},
    {19, "Notas Historia Clínica", " Nota Historia Clínica ", "HST", "PATIENTADMISSIONNOTM"},
    {30, "Notas Fisioterapia", " Nota de Fisioterapia ", "FSP", "PATIENTADMISSIONNOTF"},
    {32, "Anotaciones", " Cuidado Estándar Enfermeria ", "ADM", "PATIENTADMISSIONNOTE"},
    {39, "Instrucciones de Salida", " Instrucciones de Egreso ", "ADM", "PATIENTADMISSIONINST"},
};
const NoteKind kOtherKind{0, "Anotaciones", "Nota de Enfermería", "ADM", "PATIENTADMISSIONNOTE"};

const NoteKind& noteKind(int ATipoNovId)
{
    for (const NoteKind& k : kKinds)
        if (k.tipoNovId == ATipoNovId)
            return k;
    return kOtherKind;
}

QString notePlainText(const QString& AStored)
{
    return RtfCodec::plainText(AnsiText::encodeWindows1252(AStored));
}

int paramInt(const StringList& AParams, const char* AName)
{
    bool ok = false;
    const int v = AParams.values(QLatin1String(AName)).trimmed().toInt(&ok);
    return ok ? v : 0;
}

// A note's plain text, where the record keeps one and it came empty.
void fillPlainText(TClientDataSet& ARows)
{
    TField* texto = ARows.Active() ? ARows.FindField(QStringLiteral("AnotacionTxt")) : nullptr;
    TField* nota = ARows.Active() ? ARows.FindField(QStringLiteral("Anotacion")) : nullptr;
    if (!texto || !nota)
        return;
    for (ARows.First(); !ARows.Eof(); ARows.Next())
        if (texto->AsString().isEmpty() && !nota->AsString().isEmpty()) {
            ARows.Edit();
            texto->SetAsString(notePlainText(nota->AsString()));
            ARows.Post();
        }
    ARows.First();
}

// ---------------------------------------------------------------- the list

ClinicalDataModule* admissionData(QObject* AOwner)
{
    return new TdmPatientAdmission(AOwner);
}

constexpr const char* kFechaHora = "dd/mm/yyyy hh:nn";

const ReadingListColumn kColumnas[] = {
    {"Fecha / Hora", "FechaAnt", false, kFechaHora, nullptr, nullptr, true},
    {"Fecha Captura", "FechaIng", false, kFechaHora, nullptr, nullptr, true},
    {"Anotación", "Anotacion"},
    {"Capturado por", "NombreUsr"},
};

void loadParams(ReadingListForm& AList, TTCPClient& ACall);
void listLoaded(ReadingListForm& AList, TTCPClient& ACall);
void printRowsReady(ReadingListForm& AList);

const ReadingListSpec kNots{
    .className = "TfrmPatientAdmissionNots", .caption = "Anotaciones", .pageCaption = " Anotaciones ",
    .recordClass = "TfrmPatientAdmissionNote", .recordLibrary = "PATIENTADMISSION.BPL", .dataModule = admissionData,
    .newCaption = "Nueva Anotación", .modifyCaption = "Modificar Anotación", .columns = kColumnas,
    .reportCode = "PATIENTADMISSIONNOTE", .loadMethod = "getNotasIngreso", .keyField = "ComentarId",
    .resultName = "Anotacion", .newNeedsRight = false, .loaded = listLoaded, .loadParams = loadParams,
    .printRows = "tbTrabajo", .printRowsReady = printRowsReady};

class TfrmPatientAdmissionNots : public ReadingListForm {
public:
    explicit TfrmPatientAdmissionNots(QObject* AOwner) : ReadingListForm(kNots, AOwner)
    {
        // The note as written (its plain text for exports and hints), each row as high
        // as its text.
        if (GridColumn* nota = tvDatos->columnByName(QStringLiteral("tvDatosAnotacion"))) {
            nota->Kind = GridCellKind::MultiLineText;
            nota->OnGetDisplayText = [](const GridRecord&, QString& text) { text = notePlainText(text); };
            nota->OnGetHtml = [this](const GridRecord& record) {
                return noteHtml(record.Values(QStringLiteral("Anotacion")).toString());
            };
        }
        tvDatos->setUniformRowHeights(false);
        tvDatos->setWordWrap(true);
    }

    int FTipoNovId = 0;
    int FNovedadId = 0;
    bool FNotasEnf = false;   // "NTA": any note, any admission, any age

protected:
    void createActions() override
    {
        ReadingListForm::createActions();
        acImprimir->setText(QStringLiteral("Imprimir Anotaciones"));
        for (Action* a : {acNuevo, acEditar})
            a->setExecuteHandler([this](Action& act) { openNote(act.Tag()); });
        acNuevo->setUpdateHandler([this](Action& a) {
            a.setEnabled(a.hasExecuteHandler()
                         && (admissionOpen() || FNotasEnf || FTipoNovId == 8 || FTipoNovId == 19));
        });
        acEditar->setUpdateHandler([this](Action& a) {
            a.setEnabled(a.hasExecuteHandler() && GridHaveRecords(tvDatos)
                         && (FNotasEnf || (admissionOpen() && ownRecentRow())));
        });
    }

    void afterCreate(StringList& AParams) override
    {
        ReadingListForm::afterCreate(AParams);
        FTipoNovId = paramInt(AParams, "TipoNovId");
        FNovedadId = paramInt(AParams, "NovedadId");
        setCaption(tableText(noteKind(FTipoNovId).listCaption));
        if (TdmBase* session = dmData()) {
            FNotasEnf = session->getPermiso(kPrograma, PatientAdmissionRights::Opcion::NTA);
            // Without the kind's right no note is written.
            if (!session->getPermiso(kPrograma, tableText(noteKind(FTipoNovId).right)))
                acNuevo->setExecuteHandler({});
        }
    }

    QString reportCode() const override { return tableText(noteKind(FTipoNovId).reportCode); }

private:
    // The note as the editor shows it, kept for the list's redraws.
    QString noteHtml(const QString& AStored)
    {
        if (AStored.isEmpty())
            return QString();
        if (const auto it = FHtml.constFind(AStored); it != FHtml.constEnd())
            return *it;
        if (!FRender) {
            FRender = new RichTextEdit(this, QStringLiteral("edRender"));
            FRender->setVisible(false);
        }
        FRender->setRtfText(AStored);
        if (FHtml.size() > 500)
            FHtml.clear();
        return *FHtml.insert(AStored, FRender->editor()->toHtml());
    }

    RichTextEdit* FRender = nullptr;   // never shown
    QHash<QString, QString> FHtml;

    void openNote(int ATag)
    {
        ClinicalDataModule* local = dm();
        TClientDataSet* rows = local->dataset(QStringLiteral("tbDetalle"));
        TField* comentar = rows->Active() && !rows->IsEmpty() ? rows->FindField(QStringLiteral("ComentarId")) : nullptr;
        TClientDataSet* ingreso = local->dataset(QStringLiteral("tbIngreso"));
        TField* horaEnt = ingreso->Active() && !ingreso->IsEmpty() ? ingreso->FindField(QStringLiteral("HoraEnt")) : nullptr;
        StringList params;
        params.setValue(QStringLiteral("IngresoId"), QString::number(FIngresoId));
        params.setValue(QStringLiteral("ComentarId"), comentar ? QString::number(comentar->AsInteger()) : QStringLiteral("0"));
        params.setValue(QStringLiteral("TipoNovId"), QString::number(FTipoNovId));
        params.setValue(QStringLiteral("NovedadId"), QString::number(FNovedadId));
        params.setValue(QStringLiteral("HoraEnt"),
                        horaEnt && !horaEnt->IsNull() ? DateTimeToStr(horaEnt->AsDateTime()) : QString());
        params.setValue(QStringLiteral("Operacion"), QString::number(ATag));
        QPointer<TfrmPatientAdmissionNots> self(this);
        TProcFrmBase finish = [self](QObject*, StringList& AResults) {
            if (!self)
                return;
            if (TClientDataSet* nota = getClientDataSet(AResults, QStringLiteral("Anotacion")))
                fillPlainText(*nota);
            self->recordClosed(AResults);
        };
        if (TfrmBase* entry = CreateNewForm(tableText(kNots.recordLibrary), tableText(kNots.recordClass), &params,
                                            std::move(finish)))
            entry->showModal();
        if (self)
            updateActions();
    }
};

void loadParams(ReadingListForm& AList, TTCPClient& ACall)
{
    auto& list = static_cast<TfrmPatientAdmissionNots&>(AList);
    ACall.AddParam(QStringLiteral("TipoNovId"), list.FTipoNovId);
    ACall.AddParam(QStringLiteral("NovedadId"), list.FNovedadId);
}

void listLoaded(ReadingListForm& AList, TTCPClient&)
{
    TClientDataSet* rows = AList.dm()->dataset(QStringLiteral("tbDetalle"));
    if (!rows->Active())
        return;
    fillPlainText(*rows);
    if (rows->FindField(QStringLiteral("FechaAnt")))
        rows->SetIndexFieldNames(QStringLiteral("FechaAnt"));
}

// The rows printed: the notes as listed, also under the names the admission's record
// print gives the same notes on the same designs (NotaId, FechaNota, Nota as plain text).
void printRowsReady(ReadingListForm& AList)
{
    ClinicalDataModule* local = AList.dm();
    TClientDataSet* rows = local->dataset(QStringLiteral("tbDetalle"));
    TClientDataSet* impresion = local->dataset(QStringLiteral("tbTrabajo"));
    impresion->Close();
    if (!rows->Active())
        return;
    // Each name the rows lack, from its field of the notes list.
    const struct {
        const char* name;
        TFieldType type;
        const char* from;
    } aliases[] = {{"NotaId", ftInteger, "ComentarId"}, {"FechaNota", ftDateTime, "FechaAnt"}, {"Nota", ftMemo, "Anotacion"}};
    TFieldDefs alias;
    for (const auto& a : aliases)
        if (!rows->FindField(QString::fromLatin1(a.name)))
            alias.Add(QString::fromLatin1(a.name), a.type);
    const int keep = rows->RecNo();
    rows->DisableControls();
    auto restore = FormHelpers::ScopeExit([rows, keep] {
        if (keep > 0)
            rows->SetRecNo(keep);
        rows->EnableControls();
    });
    rows->First();
    CopyClientDataSet(rows, impresion, true, &alias);
    for (impresion->First(); !impresion->Eof(); impresion->Next()) {
        impresion->Edit();
        for (const auto& a : aliases) {
            const QString name = QString::fromLatin1(a.name);
            TField* from = alias.IndexOf(name) >= 0 ? impresion->FindField(QString::fromLatin1(a.from)) : nullptr;
            if (!from)
                continue;
            if (a.type == ftMemo)
                impresion->FieldByName(name)->SetAsString(notePlainText(from->AsString()));
            else
                copyFieldValue(from, impresion->FieldByName(name));
        }
        impresion->Post();
    }
    impresion->First();
}

// ---------------------------------------------------------------- the entry

constexpr int kTextoMinimo = 10;

class TfrmPatientAdmissionNote : public TfrmBase {
public:
    explicit TfrmPatientAdmissionNote(QObject* AOwner) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmPatientAdmissionNote"));
        setFormClassName(QStringLiteral("TfrmPatientAdmissionNote"));
        setCaption(tableText(noteKind(7).entryCaption));
        auto* v = new QVBoxLayout(this);
        pcNota = new PageControl(this, QStringLiteral("pcNota"));
        v->addWidget(pcNota, 1);
        tsNota = pcNota->addSheet(QStringLiteral("tsNota"), Caption());
        auto* page = new QVBoxLayout(tsNota);
        page->setContentsMargins(0, 0, 0, 0);

        acManager = new ActionList(this);
        acManager->setObjectName(QStringLiteral("acManager"));
        const auto action = [this](const char* name, const char* caption, const char* image) {
            return FormHelpers::addAction(*acManager, this, QLatin1String(name), QString::fromUtf8(caption),
                                          QLatin1String(image), 0);
        };
        acNegrilla = action("acNegrilla", "Negrilla", "Bold");
        acCursiva = action("acCursiva", "Cursiva", "Italic");
        acSubrayado = action("acSubrayado", "Subrayado", "Underline");
        acFuente = action("acFuente", "Fuente", "Font");
        acFuente->setHint(QStringLiteral("Cambiar Fuente"));
        mnOpciones = new ToolBar(tsNota, QStringLiteral("mnOpciones"));
        mnOpciones->setWindowTitle(QStringLiteral("Opciones"));
        RichTextStyleButtons::addButtons(mnOpciones, acNegrilla, acCursiva, acSubrayado, acFuente);
        page->addWidget(mnOpciones);

        edAnotacion = new RichTextEdit(tsNota, QStringLiteral("edAnotacion"));
        edAnotacion->toolBar()->hide();   // the form's own bar stands for it
        edAnotacion->setFormatsWordUnderCaret(false);
        page->addWidget(edAnotacion, 1);
        FEstilos = new RichTextStyleButtons(edAnotacion, acNegrilla, acCursiva, acSubrayado, [this](QFont& font) {
            return FontDialogService::instance().getFont(font, this, QStringLiteral("Fuente"));
        });
        acNegrilla->setExecuteHandler([this](Action&) { FEstilos->toggleBold(); });
        acCursiva->setExecuteHandler([this](Action&) { FEstilos->toggleItalic(); });
        acSubrayado->setExecuteHandler([this](Action&) { FEstilos->toggleUnderline(); });
        acFuente->setExecuteHandler([this](Action&) {
            FEstilos->chooseFont();
            edAnotacion->editor()->setFocus();
        });

        auto* fecha = new QWidget(this);
        auto* fechaRow = new QHBoxLayout(fecha);
        fechaRow->setContentsMargins(0, 0, 0, 0);
        auto* label = new QLabel(QStringLiteral("Fecha Hora :"), fecha);
        dbFechaAnt = new DateEdit(fecha, QStringLiteral("dbFechaAnt"));
        dbHoraAnt = new TimeEdit(fecha, QStringLiteral("dbHoraAnt"));
        label->setBuddy(dbFechaAnt);
        fechaRow->addWidget(label);
        fechaRow->addWidget(dbFechaAnt);
        fechaRow->addWidget(dbHoraAnt);
        fechaRow->addStretch(1);
        v->addWidget(fecha);
        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
        connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
        setFocusCtl(edAnotacion->editor());
        resize(640, 480);
    }

    TdmPatientAdmission* dmLocal = nullptr;
    int FOperacion = 0;
    int FIngresoId = 0;
    int FComentarId = 0;
    int FTipoNovId = 0;
    int FNovedadId = 0;
    QDateTime FHoraEnt;
    QDateTime FFechaSys;
    PageControl* pcNota = nullptr;
    TabSheet* tsNota = nullptr;
    ActionList* acManager = nullptr;
    Action* acNegrilla = nullptr;
    Action* acCursiva = nullptr;
    Action* acSubrayado = nullptr;
    Action* acFuente = nullptr;
    ToolBar* mnOpciones = nullptr;
    RichTextEdit* edAnotacion = nullptr;
    RichTextStyleButtons* FEstilos = nullptr;
    DateEdit* dbFechaAnt = nullptr;
    TimeEdit* dbHoraAnt = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

    void doCreateForm(StringList& AParams) override
    {
        dmLocal = new TdmPatientAdmission(this);
        if (TdmBase* dm = dmData()) {
            dmLocal->setConexion(*dm);
            if (auto* bar = findChild<ToolBar*>(QStringLiteral("mnOpciones")))
                bar->setImages(dm->ilImages);
        }
        FOperacion = paramInt(AParams, "Operacion");
        FIngresoId = paramInt(AParams, "IngresoId");
        FComentarId = paramInt(AParams, "ComentarId");
        FTipoNovId = paramInt(AParams, "TipoNovId");
        FNovedadId = paramInt(AParams, "NovedadId");
        FHoraEnt = QDateTime();
        TryStrToDateTime(AParams.values(QStringLiteral("HoraEnt")).trimmed(), FHoraEnt);
        if (FTipoNovId == 0)
            FTipoNovId = 7;
        setCaption(tableText(noteKind(FTipoNovId).entryCaption));
        pcNota->setTabText(pcNota->indexOf(tsNota), Caption());

        TClientDataSet* nota = dmLocal->tbNovedad;
        TClientDataSet* trabajo = dmLocal->tbTrabajo;
        {
            auto close = FormHelpers::ScopeExit([this] {
                if (dmLocal->svrCont)
                    dmLocal->svrCont->CloseConexion();
            });
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("GetNotaIngreso"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
            call->AddParam(QStringLiteral("ComentarId"), FComentarId);
            call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
            call->getDataSet(nota);
            trabajo->Close();
            call->getDataSet(trabajo, nullptr, QStringLiteral("FechaSys"), false);
        }
        FFechaSys = QDateTime();
        if (trabajo->Active() && !trabajo->IsEmpty())
            if (TField* f = trabajo->FindField(QStringLiteral("FechaSys")))
                FFechaSys = f->AsDateTime();
        if (!FFechaSys.isValid())
            FFechaSys = Clock::instance().now();

        if (FOperacion == rcAdd) {
            nuevaNota();
            showDateTime(FFechaSys);
        } else {
            // A correction needs the note itself: without it the save would fail or
            // record a new note.
            if (!nota->Active() || nota->IsEmpty())
                throw AppError(QStringLiteral("El servidor no devolvió la anotación a modificar."));
            TField* anotacion = nota->Active() ? nota->FindField(QStringLiteral("Anotacion")) : nullptr;
            edAnotacion->setRtfText(anotacion ? anotacion->AsString() : QString());
            edAnotacion->setModified(false);
            TField* fecha = nota->Active() ? nota->FindField(QStringLiteral("FechaAnt")) : nullptr;
            if (fecha && !fecha->IsNull())
                showDateTime(fecha->AsDateTime());
        }
        FEstilos->refresh();
    }

    // Sends the note with its time and hands back the saved one as "Anotacion".
    void btAceptarClick()
    {
        VerificarOnExits();
        const QString texto = edAnotacion->plainText();
        if (texto.trimmed().size() < kTextoMinimo)
            RaiseException(edAnotacion->editor(), QStringLiteral("No se ha especificado un texto para la Anotación"));
        if (dbFechaAnt->isNull())
            RaiseException(dbFechaAnt, QStringLiteral("No se ha especificado la Fecha/Hora de la Anotación"));
        const QTime t = dbHoraAnt->Time().isValid() ? QTime(dbHoraAnt->Time().hour(), dbHoraAnt->Time().minute()) : QTime(0, 0);
        const QDateTime fechaAnt(dbFechaAnt->Date().date(), t);

        TClientDataSet* nota = dmLocal->tbNovedad;
        if (nota->State() == dsBrowse)
            nota->Edit();
        nota->FieldByName(QStringLiteral("FechaAnt"))->SetAsDateTime(fechaAnt);
        nota->FieldByName(QStringLiteral("Anotacion"))->SetAsString(edAnotacion->rtfText());
        if (TField* plano = nota->FindField(QStringLiteral("AnotacionTxt")))
            plano->SetAsString(texto);
        nota->Post();
        if (FHoraEnt.isValid() && fechaAnt < FHoraEnt)
            RaiseException(dbFechaAnt, QStringLiteral("No se permite una Fecha/Hora inferior a la Fecha/Hora del Ingreso: ")
                                           + DateTimeToStr(FHoraEnt));

        TClientDataSet* trabajo = dmLocal->tbTrabajo;
        {
            auto close = FormHelpers::ScopeExit([this] {
                if (dmLocal->svrCont)
                    dmLocal->svrCont->CloseConexion();
            });
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("GuardarNotaHistoria"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("Registro"), nota);
            call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
            call->AddParam(QStringLiteral("Operacion"), FOperacion);
            trabajo->Close();
            call->getDataSet(trabajo);
        }
        Results().clear();
        AddResultParam(QStringLiteral("Anotacion"), trabajo);
        AddResultParam(QStringLiteral("Operacion"), FOperacion);
        // The note is stored: closed even when the opener fails to take it, so a second
        // "Aceptar" never records it again.
        CloseSaved(mrOk);
    }

private:
    void showDateTime(const QDateTime& AValue)
    {
        dbFechaAnt->setDate(QDateTime(AValue.date(), QTime(0, 0)));
        dbHoraAnt->setEditValue(AValue);
    }

    // One new note of the admission: the reply's record (a note loaded with it is not
    // sent along), or one of the note's fields when the reply has no layout.
    void nuevaNota()
    {
        TClientDataSet* row = dmLocal->tbNovedad;
        if (!row->Active() || !row->FindField(QStringLiteral("Anotacion")) || !row->FindField(QStringLiteral("FechaAnt"))) {
            row->Close();
            row->FieldDefs().Clear();
            for (const char* name : {"ComentarId", "IngresoId", "TipoNovId", "NovedadId", "ModificaId"})
                row->FieldDefs().Add(QString::fromLatin1(name), ftInteger);
            for (const char* name : {"FechaAnt", "FechaIng"})
                row->FieldDefs().Add(QString::fromLatin1(name), ftDateTime);
            row->FieldDefs().Add(QStringLiteral("Anotacion"), ftMemo);
            row->FieldDefs().Add(QStringLiteral("NombreUsr"), ftString, 80);
            row->CreateDataSet();
        }
        row->EmptyDataSet();
        row->Append();
        row->FieldByName(QStringLiteral("IngresoId"))->SetValue(FIngresoId);
        if (TField* tipo = row->FindField(QStringLiteral("TipoNovId")))
            tipo->SetValue(FTipoNovId);
        if (TField* novedad = row->FindField(QStringLiteral("NovedadId")))
            novedad->SetValue(FNovedadId);
        row->Post();
    }
};

} // namespace nots

TfrmBase* newTfrmPatientAdmissionNots(QObject* AOwner)
{
    return new nots::TfrmPatientAdmissionNots(AOwner);
}

TfrmBase* newTfrmPatientAdmissionNote(QObject* AOwner)
{
    return new nots::TfrmPatientAdmissionNote(AOwner);
}
