// "Recién Nacido": one newborn of a birth record, edited on a copy of the record's row
// and handed back as "Producto" with the operation; the birth record saves it with the
// rest. A newborn without a document of its own ("MS") takes the mother's number and
// "HIJO DE" / "HIJA DE" with her names. The birth weight, length and gestational age
// must be plausible; a deceased newborn needs the time of death, not before its birth.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "health/clinicalrecordforms/ClinicalRecordFormsForms.h"
#include "health/clinicalrecordforms/dmClinicalRecordFormsUnt.h"
#include "health/common/HealthChecks.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/SmallEditors.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

QString naceText(const char* s) { return QString::fromUtf8(s); }

CodeCheck causaMuerte()
{
    CodeCheck c = diagnosisCheck(QStringLiteral("dbCausaMuerte"));
    c.assign = {{QStringLiteral("NomCausaMuerte"), QStringLiteral("NombreDiag")}};
    return c;
}

const CatalogEditorSpec kNacE{
    .formClass = QStringLiteral("TfrmClinicalRecordFormsNacE"),
    .caption = QStringLiteral("Recién Nacido"),
    .page = QStringLiteral(" Recién Nacido "),
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmClinicalRecordForms(AOwner); },
    .fields = {{.objectName = QStringLiteral("dbTipoDoc"), .field = QStringLiteral("TipoDoc"),
                .label = QStringLiteral("Tipo de Documento :"), .kind = EditorKind::ImageCombo,
                .source = {.dataset = QStringLiteral("tbTiposDoc"), .descFields = {QStringLiteral("NombreTipoDc")},
                           .valueField = QStringLiteral("TipoDocId")}},
               {.objectName = QStringLiteral("dbNumeroNit"), .field = QStringLiteral("NumeroNit"),
                .label = QStringLiteral("No. Documento :"), .kind = EditorKind::Upper},
               {.objectName = QStringLiteral("dbFechaNac"), .field = QStringLiteral("FechaNac"),
                .label = QStringLiteral("Nacimiento :"), .kind = EditorKind::Date},
               {.objectName = QStringLiteral("dbNombre1"), .field = QStringLiteral("Nombre1"),
                .label = QStringLiteral("Primer Nombre"), .kind = EditorKind::Upper},
               {.objectName = QStringLiteral("dbNombre2"), .field = QStringLiteral("Nombre2"),
                .label = QStringLiteral("Segundo Nombre"), .kind = EditorKind::Upper},
               {.objectName = QStringLiteral("dbApellido1"), .field = QStringLiteral("Apellido1"),
                .label = QStringLiteral("Primer Apellido"), .kind = EditorKind::Upper},
               {.objectName = QStringLiteral("dbApellido2"), .field = QStringLiteral("Apellido2"),
                .label = QStringLiteral("Segundo Apellido"), .kind = EditorKind::Upper},
               {.objectName = QStringLiteral("dbSexo"), .field = QStringLiteral("Sexo"), .label = QStringLiteral("Sexo :"),
                .kind = EditorKind::ImageCombo,
                .items = {{QStringLiteral("F"), QStringLiteral("Femenino")}, {QStringLiteral("M"), QStringLiteral("Masculino")}}},
               {.objectName = QStringLiteral("dbPeso"), .field = QStringLiteral("Peso"),
                .label = QStringLiteral("Peso al nacer (gr) :"), .kind = EditorKind::Calc, .format = QStringLiteral("#,##0.00")},
               {.objectName = QStringLiteral("dbTalla"), .field = QStringLiteral("Talla"), .label = QStringLiteral("Talla :"),
                .kind = EditorKind::Calc, .format = QStringLiteral("#,##0.00")},
               {.objectName = QStringLiteral("dbEdadGest"), .field = QStringLiteral("EdadGest"),
                .label = QStringLiteral("Edad gestacional :"), .kind = EditorKind::Calc, .format = QStringLiteral("#,##0")},
               {.objectName = QStringLiteral("dbNroHijo"), .field = QStringLiteral("NroHijo"), .label = QStringLiteral("Nro Hijo : "),
                .kind = EditorKind::Calc, .format = QStringLiteral("#,##0")},
               {.objectName = QStringLiteral("dbDiagnostico"), .field = QStringLiteral("Diagnostico"),
                .label = QStringLiteral("Diagnóstico Recién Nacido :"), .kind = EditorKind::Lookup,
                .lookup = QStringLiteral("BuscarDiagnostico"), .nameField = QStringLiteral("NombreDiag"), .upperCase = true},
               {.objectName = QStringLiteral("dbCausaMuerte"), .field = QStringLiteral("CausaMuerte"),
                .label = QStringLiteral("Causa de la Muerte :"), .kind = EditorKind::Lookup,
                .lookup = QStringLiteral("BuscarDiagnostico"), .nameField = QStringLiteral("NomCausaMuerte"), .upperCase = true},
               {.objectName = QStringLiteral("dbFechaMuerte"), .field = QStringLiteral("FechaMuerte"),
                .label = QStringLiteral("Fecha de Defunción :"), .kind = EditorKind::Date}},
    .required = {{.objectName = QStringLiteral("dbTipoDoc"), .message = QStringLiteral("No se ha especificado el tipo de Documento")},
                 {.objectName = QStringLiteral("dbNumeroNit"),
                  .message = QStringLiteral("No se ha especificado el número de Documento")},
                 {.objectName = QStringLiteral("dbFechaNac"), .message = QStringLiteral("No se ha especificado la fecha de Nacimiento")},
                 {.objectName = QStringLiteral("dbNombre1"),
                  .message = QStringLiteral("No se ha especificado el primer nombre del recien nacido")},
                 {.objectName = QStringLiteral("dbApellido1"),
                  .message = QStringLiteral("No se ha especificado el primer Apellido del recien nacido")},
                 {.objectName = QStringLiteral("dbSexo"), .message = QStringLiteral("No se ha especificado el Sexo del recien Nacido")}},
    .checks = {diagnosisRecordCheck(QStringLiteral("dbDiagnostico")), causaMuerte()},
    .line = LineEditorSpec{.rowName = QStringLiteral("Producto")},
};

// The plausible birth measures, bounds included.
struct Rango {
    const char* control;
    double low, high;
    const char* message;
};
const Rango kRangos[] = {
    {"dbPeso", 1200, 6000, "El valor especificado para el peso al nacer no es un valor válido (gr)"},
    {"dbTalla", 10, 80, "El valor especificado para la talla al nacer no es un valor válido (cm)"},
    {"dbEdadGest", 24, 42, "El valor especificado para Edad Gestacional no es un valor válido"},
};

// The whole-number boxes, shown without decimals: a value typed with decimals is refused
// rather than stored rounded into another number of weeks or another child.
struct Entero {
    const char* control;
    const char* message;
};
const Entero kEnteros[] = {
    {"dbEdadGest", "La edad gestacional debe ser un número entero de semanas"},
    {"dbNroHijo", "El número de hijo debe ser un número entero"},
};

// The grid's row of AControl; -1 when it is not in the grid.
int rowOf(QGridLayout* AGrid, QWidget* AControl)
{
    const int index = AControl ? AGrid->indexOf(AControl) : -1;
    if (index < 0)
        return -1;
    int row = 0, column = 0, rows = 0, columns = 0;
    AGrid->getItemPosition(index, &row, &column, &rows, &columns);
    return row;
}

// Frees the grid's row ATop: it and the rows below it move down one.
void openRow(QGridLayout* AGrid, int ATop)
{
    struct Placed {
        QLayoutItem* item;
        int row, column, rows, columns;
    };
    std::vector<Placed> below;
    for (int i = AGrid->count() - 1; i >= 0; --i) {
        Placed p{nullptr, 0, 0, 0, 0};
        AGrid->getItemPosition(i, &p.row, &p.column, &p.rows, &p.columns);
        if (p.row >= ATop) {
            p.item = AGrid->takeAt(i);
            below.push_back(p);
        }
    }
    for (const Placed& p : below)
        AGrid->addItem(p.item, p.row + 1, p.column, p.rows, p.columns);
}

// A heading over the grid's rows from the one of AFirst on.
void heading(QGridLayout* AGrid, QWidget* AFirst, const QString& AName, const QString& AText)
{
    const int top = rowOf(AGrid, AFirst);
    if (top < 0)
        return;
    openRow(AGrid, top);
    auto* label = new QLabel(AText, AGrid->parentWidget());
    label->setObjectName(AName);
    AGrid->addWidget(label, top, 0, 1, std::max(AGrid->columnCount(), 2));
}

// A labelled box on a row of its own at ARow (-1: nothing is placed).
void placeRow(QGridLayout* AGrid, int ARow, const QString& ACaption, QWidget* ABox)
{
    if (ARow < 0)
        return;
    openRow(AGrid, ARow);
    if (!ACaption.isEmpty()) {
        auto* label = new QLabel(ACaption, AGrid->parentWidget());
        label->setBuddy(ABox);
        AGrid->addWidget(label, ARow, 0);
    }
    AGrid->addWidget(ABox, ARow, 1);
}

class TfrmClinicalRecordFormsNacE : public CatalogEditorForm {
public:
    explicit TfrmClinicalRecordFormsNacE(QObject* AOwner) : CatalogEditorForm(kNacE, AOwner) {}

    void doCreateForm(StringList& AParams) override
    {
        // The delivery's date, time and weeks; a text that is not a whole number reads 0.
        const QDateTime parto = QDateTime::fromString(AParams.values(QStringLiteral("FechaParto")).trimmed(),
                                                      QStringLiteral("dd/MM/yyyy"));
        FFechaParto = parto.isValid() ? naive::dateTime(parto.date()) : QDateTime();
        const QTime hora = QTime::fromString(AParams.values(QStringLiteral("HoraParto")).trimmed(), QStringLiteral("HH:mm"));
        FHoraParto = hora.isValid() ? hora : QTime();
        FSemGestacion = AParams.values(QStringLiteral("SemGestacion")).trimmed().toInt();
        FParams = &AParams;
        CatalogEditorForm::doCreateForm(AParams);
    }

protected:
    void afterBuild() override
    {
        ModuleData* dm = dmLocal();
        dm->addDataSets({{.name = QStringLiteral("tbTiposDoc")}, {.name = QStringLiteral("tbIngresoMadre")}});
        // A newborn's own fields, for an opener whose list is not open.
        if (TClientDataSet* rec = tbRegistro(); !rec->Active()) {
            rec->FieldDefs().Clear();
            for (const TFieldDef& f : TdmClinicalRecordForms::newbornFields())
                rec->FieldDefs().Add(f.Name(), f.DataType(), f.Size());
            rec->CreateDataSet();
        }
        {
            TTCPClientCall call(svrCont(), QStringLiteral("getTiposDocumento"), QStringLiteral("THospital"));
            call->getDataSet(dataset(QStringLiteral("tbTiposDoc")));
        }
        svrCont().CloseConexion();
        // The time boxes beside the dates, and the condition that shows the death's group.
        auto* grid = qobject_cast<QGridLayout*>(static_cast<QWidget*>(tsCaptura())->layout());
        FHoraNac = new TimeEdit(static_cast<QWidget*>(tsCaptura()), QStringLiteral("dbHoraNac"));
        FHoraNac->setDataBinding(dsRegistro(), QStringLiteral("HoraNac"));
        FHoraMuerte = new TimeEdit(static_cast<QWidget*>(tsCaptura()), QStringLiteral("edHoraMuerte"));
        FCondicion = new ImageComboBox(static_cast<QWidget*>(tsCaptura()), QStringLiteral("cbCondicion"));
        FCondicion->Items().Add(QStringLiteral("Vivo(a)"), QStringLiteral("1"));
        FCondicion->Items().Add(QStringLiteral("Fallecido(a)"), QStringLiteral("2"));
        FCondicion->setEditValue(QStringLiteral("1"));
        if (grid) {
            // The birth's hour under its date; the condition above the death it shows, the
            // death's hour under its date.
            const int nacimiento = rowOf(grid, control(QStringLiteral("dbFechaNac")));
            placeRow(grid, nacimiento < 0 ? grid->rowCount() : nacimiento + 1, QStringLiteral("Hora :"), FHoraNac);
            const int muerte = rowOf(grid, control(QStringLiteral("dbCausaMuerte")));
            placeRow(grid, muerte < 0 ? grid->rowCount() : muerte, QStringLiteral("Condición :"), FCondicion);
            const int fecha = rowOf(grid, control(QStringLiteral("dbFechaMuerte")));
            placeRow(grid, fecha < 0 ? grid->rowCount() : fecha + 1, QString(), FHoraMuerte);
            // The document's and the name's editors under their headings.
            heading(grid, control(QStringLiteral("dbTipoDoc")), QStringLiteral("lbDocumentoIdentificacion"),
                    QStringLiteral("Documento Identificación :"));
            heading(grid, control(QStringLiteral("dbNombre1")), QStringLiteral("lbNombreRecienNacido"),
                    QStringLiteral("Nombre Recien Nacido :"));
        }
        editor(QStringLiteral("dbTipoDoc"))->OnChange = [this] { TipoDocPropertiesChange(); };
        editor(QStringLiteral("dbSexo"))->OnChange = [this] { SexoPropertiesChange(); };
        DataEditor::of(FCondicion)->OnChange = [this] { CondicionPropertiesChange(); };
        mostrarDefuncion(false);
    }

    void afterLoad() override
    {
        CatalogEditorForm::afterLoad();
        // The mother's row, from the birth record's admission.
        StringList none;
        if (TClientDataSet* ingreso = getClientDataSet(FParams ? *FParams : none, QStringLiteral("Ingreso")))
            if (ingreso->Active())
                CopyRecordCDS(ingreso, dataset(QStringLiteral("tbIngresoMadre")), true);
        TClientDataSet* rec = tbRegistro();
        const QDateTime muerte = naceDate(*rec, "FechaMuerte");
        const bool fallecido = muerte.isValid() && naive::toSerial(muerte) > 0;
        // The condition shown follows the row as it came: nothing of it is cleared here.
        FCargando = true;
        FCondicion->setEditValue(fallecido ? QStringLiteral("2") : QStringLiteral("1"));
        FCargando = false;
        if (fallecido)
            FHoraMuerte->setEditValue(naive::timeOnly(muerte.time()));
        mostrarDefuncion(fallecido);
        FTipoDoc = naceField(*rec, "TipoDoc");
        control(QStringLiteral("dbNumeroNit"))->setEnabled(!lineMode()->readOnly() && naceField(*rec, "TipoDoc") != QLatin1String("MS"));
        if (lineMode()->operation() == rcAdd && naceField(*rec, "TipoDoc") == QLatin1String("MS"))
            aplicarDocumentoMadre();
    }

    void onNewRecord(TClientDataSet& ARec) override
    {
        set(ARec, "TipoDoc", QStringLiteral("MS"));
        if (FFechaParto.isValid())
            set(ARec, "FechaNac", FFechaParto);
        if (FHoraParto.isValid())
            set(ARec, "HoraNac", naive::timeOnly(FHoraParto));
        set(ARec, "EdadGest", FSemGestacion);
    }

    void extraChecks() override
    {
        for (const Entero& w : kEnteros)
            VerificarEntero(qobject_cast<CalcEdit*>(requireControl(naceText(w.control))), naceText(w.message));
        for (const Rango& r : kRangos) {
            QWidget* w = requireControl(naceText(r.control));
            const QVariant v = DataEditor::of(w)->editValue();
            const double n = v.isValid() ? v.toDouble() : 0;
            if (n < r.low || n > r.high)
                RaiseException(w, naceText(r.message));
        }
        VerificarRequerido(requireControl(QStringLiteral("dbDiagnostico")),
                           QStringLiteral("No se ha especificado el Diagnóstico de recien nacido"));
        TClientDataSet* rec = tbRegistro();
        const QDateTime muerte = naceDate(*rec, "FechaMuerte");
        if (!naceField(*rec, "CausaMuerte").isEmpty() && !(muerte.isValid() && naive::toSerial(muerte) > 0))
            RaiseException(requireControl(QStringLiteral("dbFechaMuerte")),
                           QStringLiteral("No se ha especificado la fecha / hora de la muerte"));
    }

    void beforeSave() override
    {
        TClientDataSet* rec = tbRegistro();
        edit(*rec);
        const QDateTime nac = naive::dateTime(naceDate(*rec, "FechaNac").date(), timeOf(FHoraNac));
        set(*rec, "FechaNac", nac);
        if (!naceField(*rec, "CausaMuerte").isEmpty()) {
            const QDateTime muerte = naive::dateTime(naceDate(*rec, "FechaMuerte").date(), timeOf(FHoraMuerte));
            set(*rec, "FechaMuerte", muerte);
            if (nac > muerte)
                RaiseException(requireControl(QStringLiteral("dbFechaMuerte")),
                               QStringLiteral("Favor verificar que la Fecha de Defunción no sea inferior a la fecha de nacimiento"));
        } else {
            // No cause: no death, nor the name of a cause emptied from its box.
            set(*rec, "FechaMuerte", QVariant());
            set(*rec, "NomCausaMuerte", QString());
        }
        auto junto = [](const QString& a, const QString& b) { return (a + QLatin1Char(' ') + b).trimmed(); };
        set(*rec, "NombreBen",
            junto(junto(naceField(*rec, "Apellido1"), naceField(*rec, "Apellido2")),
                  junto(naceField(*rec, "Nombre1"), naceField(*rec, "Nombre2"))));
    }

private:
    void TipoDocPropertiesChange()
    {
        const QString tipo = editor(QStringLiteral("dbTipoDoc"))->editValue().toString();
        const bool ms = tipo == QLatin1String("MS");
        // Only the mother's data is taken away: a newborn moved from one document of its
        // own to another keeps its number and names.
        const bool eraMadre = FTipoDoc.isEmpty() || FTipoDoc == QLatin1String("MS");
        FTipoDoc = tipo;
        control(QStringLiteral("dbNumeroNit"))->setEnabled(!ms);
        if (ms) {
            aplicarDocumentoMadre();
            return;
        }
        if (!eraMadre)
            return;
        TClientDataSet* rec = tbRegistro();
        edit(*rec);
        for (const char* f : {"NumeroNit", "Apellido1", "Apellido2", "Nombre1", "Nombre2"})
            set(*rec, f, QString());
    }

    // The mother's document and names, "HIJO DE" / "HIJA DE" first.
    void aplicarDocumentoMadre()
    {
        TClientDataSet* madre = dataset(QStringLiteral("tbIngresoMadre"));
        TClientDataSet* rec = tbRegistro();
        edit(*rec);
        set(*rec, "NumeroNit", naceField(*madre, "NumeroNit"));
        set(*rec, "Apellido1", hijoDe(naceField(*rec, "Sexo")));
        set(*rec, "Apellido2", naceField(*madre, "Apellido1"));
        set(*rec, "Nombre1", naceField(*madre, "Nombre1"));
        set(*rec, "Nombre2", naceField(*madre, "Nombre2"));
    }

    // Only the placeholder surname of a newborn under the mother's document follows the
    // sex: a newborn with a document of its own keeps the surname typed.
    void SexoPropertiesChange()
    {
        if (editor(QStringLiteral("dbTipoDoc"))->editValue().toString() != QLatin1String("MS"))
            return;
        TClientDataSet* rec = tbRegistro();
        edit(*rec);
        set(*rec, "Apellido1", hijoDe(editor(QStringLiteral("dbSexo"))->editValue().toString()));
    }

    static QString hijoDe(const QString& ASexo)
    {
        return ASexo == QLatin1String("F") ? QStringLiteral("HIJA DE") : QStringLiteral("HIJO DE");
    }

    // A newborn is saved deceased by its death's cause and date: turned alive, the row
    // loses them (kept aside, and given back if it is turned deceased again).
    void CondicionPropertiesChange()
    {
        const bool fallecido = FCondicion->editValue().toString() == QLatin1String("2");
        TClientDataSet* rec = tbRegistro();
        if (!FCargando && rec->Active() && !rec->IsEmpty()) {
            if (!fallecido) {
                const QString causa = naceField(*rec, "CausaMuerte");
                const QDateTime fecha = naceDate(*rec, "FechaMuerte");
                if (!causa.isEmpty() || fecha.isValid()) {
                    FMuerte = {causa, naceField(*rec, "NomCausaMuerte"), fecha, FHoraMuerte->editValue()};
                    edit(*rec);
                    for (const char* f : {"CausaMuerte", "NomCausaMuerte", "FechaMuerte"})
                        set(*rec, f, QVariant());
                    FHoraMuerte->setEditValue(QVariant());
                }
            } else if (FMuerte && naceField(*rec, "CausaMuerte").isEmpty() && !naceDate(*rec, "FechaMuerte").isValid()) {
                edit(*rec);
                set(*rec, "CausaMuerte", FMuerte->causa);
                set(*rec, "NomCausaMuerte", FMuerte->nombre);
                set(*rec, "FechaMuerte", FMuerte->fecha.isValid() ? QVariant(FMuerte->fecha) : QVariant());
                FHoraMuerte->setEditValue(FMuerte->hora);
                FMuerte.reset();
            }
        }
        mostrarDefuncion(fallecido);
    }

    void mostrarDefuncion(bool AShown)
    {
        for (const char* f : {"CausaMuerte", "FechaMuerte"})
            setFieldShown(naceText(f), AShown);
        FHoraMuerte->setVisible(AShown);
    }

    static QTime timeOf(TimeEdit* ABox)
    {
        const QVariant v = ABox->editValue();
        return v.isValid() ? v.toDateTime().time() : QTime(0, 0);
    }
    static void edit(TClientDataSet& ARec)
    {
        if (ARec.State() == dsBrowse)
            ARec.Edit();
    }
    static void set(TClientDataSet& ARec, const char* AField, const QVariant& AValue)
    {
        if (TField* f = ARec.FindField(naceText(AField)))
            f->SetValue(AValue);
    }
    static QString naceField(TClientDataSet& ARec, const char* AField)
    {
        TField* f = ARec.Active() && !ARec.IsEmpty() ? ARec.FindField(naceText(AField)) : nullptr;
        return f ? f->AsString() : QString();
    }
    static QDateTime naceDate(TClientDataSet& ARec, const char* AField)
    {
        TField* f = ARec.Active() && !ARec.IsEmpty() ? ARec.FindField(naceText(AField)) : nullptr;
        return f && !f->IsNull() ? f->AsDateTime() : QDateTime();
    }

    struct Muerte {
        QString causa, nombre;
        QDateTime fecha;
        QVariant hora;
    };
    std::optional<Muerte> FMuerte;
    bool FCargando = false;
    QString FTipoDoc; // the document type before the user's change
    QDateTime FFechaParto;
    QTime FHoraParto;
    int FSemGestacion = 0;
    StringList* FParams = nullptr;
    TimeEdit* FHoraNac = nullptr;
    TimeEdit* FHoraMuerte = nullptr;
    ImageComboBox* FCondicion = nullptr;
};

} // namespace

TfrmBase* newTfrmClinicalRecordFormsNacE(QObject* AOwner) { return new TfrmClinicalRecordFormsNacE(AOwner); }
