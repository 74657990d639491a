// "Atención Procedimiento": one attention of a procedure record (and of the therapy
// attentions of other modules), on the procedure session dialog: its date and time, the
// description of what was done and up to two measured values of the procedure's
// variables, each captioned with its title and unit.
#include "framework/formfoundation/ClientValidUnt.h"
#include "health/clinicalrecordforms/ClinicalRecordFormsForms.h"
#include "health/clinicalrecordforms/dmClinicalRecordFormsUnt.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/procedure/ProcedureSessionForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/SmallEditors.h"

#include <QShortcut>

namespace {

const LayoutRow kAtenPage[] = {
    {LayoutKind::Page, "tsAtencion", " Atención Procedimiento "},
    {LayoutKind::Memo, "dbDescripcion", nullptr},
    {LayoutKind::Group, "gbValor1", nullptr},
    {LayoutKind::Label, "lbValor1"},
    {LayoutKind::Number, "dbValor1", nullptr, nullptr, 0, 100},
    {LayoutKind::Label, "lbUnidad1"},
    {LayoutKind::Group, "gbValor2", nullptr},
    {LayoutKind::Label, "lbValor2"},
    {LayoutKind::Number, "dbValor2", nullptr, nullptr, 0, 100},
    {LayoutKind::Label, "lbUnidad2"},
};

class TfrmClinicalRecordFormsAten : public ProcedureSessionForm {
public:
    explicit TfrmClinicalRecordFormsAten(QObject* AOwner)
        : ProcedureSessionForm(AOwner, QStringLiteral("TfrmClinicalRecordFormsAten"), QStringLiteral("Atención Procedimiento"),
                               kAtenPage, QStringLiteral("Fecha Atención :"))
    {
        dbHoraAtn->setObjectName(QStringLiteral("dbFechaAtnHora"));
        dbDescripcion = findChild<Memo*>(QStringLiteral("dbDescripcion"));
        auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        connect(esc, &QShortcut::activated, this, [this] { guarded([this] { btCerrarClick(); }); });
    }

    void doCreateForm(StringList& AParams) override
    {
        ProcedureSessionForm::doCreateForm(AParams);
        // The first two variables of the procedure, each with its title and unit.
        TClientDataSet* variables = getClientDataSet(AParams, QStringLiteral("Variables"));
        for (int n = 1; n <= 2; ++n) {
            control(QStringLiteral("gbValor%1").arg(n))->hide();
            label(QStringLiteral("lbValor%1").arg(n))->setText(QString());
            label(QStringLiteral("lbUnidad%1").arg(n))->setText(QString());
        }
        int n = 0;
        if (variables && variables->Active())
            for (variables->First(); !variables->Eof() && n < 2; variables->Next()) {
                ++n;
                control(QStringLiteral("gbValor%1").arg(n))->show();
                label(QStringLiteral("lbValor%1").arg(n))->setText(text(variables, "Titulo") + QStringLiteral(" :"));
                label(QStringLiteral("lbUnidad%1").arg(n))->setText(text(variables, "Unidad"));
            }
        FVariables = n;
        setFocusCtl(dbDescripcion);
    }

    void CargarDatosForm() override
    {
        dbDescripcion->setText(sessionField(QStringLiteral("Resultado")));
        for (int n = 1; n <= 2; ++n)
            if (TField* f = tbDetalle->FindField(QStringLiteral("ValorNum%1").arg(n)))
                // A value not measured stays empty, never 0.
                value(n)->setEditValue(f->IsNull() ? QVariant() : QVariant(f->AsFloat()));
    }

protected:
    ClinicalDataModule* createDataModule() override { return new TdmClinicalRecordForms(this); }

    QString sessionText() override
    {
        const QString descripcion = dbDescripcion->Text();
        if (descripcion.trimmed().isEmpty())
            RaiseException(dbDescripcion, QStringLiteral("No se ha especificado la descripción de la Atención realizada"));
        // The values of the variables shown go with the attention.
        if (FVariables > 0 && !tbDetalle->IsEmpty()) {
            tbDetalle->Edit();
            for (int n = 1; n <= FVariables; ++n)
                if (TField* f = tbDetalle->FindField(QStringLiteral("ValorNum%1").arg(n)))
                    f->SetValue(value(n)->editValue());
            tbDetalle->Post();
        }
        return descripcion;
    }

private:
    QWidget* control(const QString& AName) const { return findChild<QWidget*>(AName); }
    Label* label(const QString& AName) const { return findChild<Label*>(AName); }
    CalcEdit* value(int AIndex) const { return findChild<CalcEdit*>(QStringLiteral("dbValor%1").arg(AIndex)); }
    static QString text(TClientDataSet* ARows, const char* AField)
    {
        TField* f = ARows->FindField(QString::fromLatin1(AField));
        return f ? f->AsString() : QString();
    }

    Memo* dbDescripcion = nullptr;
    int FVariables = 0;
};

} // namespace

TfrmBase* newTfrmClinicalRecordFormsAten(QObject* AOwner) { return new TfrmClinicalRecordFormsAten(AOwner); }
