#pragma once
// What the tests of the MedicalTreatments module start from: the report fixture over
// "MEDICALTREATMENTS.BPL" on 31 March 2024 at 09:40 (user 7, site S01 "NORTE"), every
// right granted, and the replies of a treatments list.
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ReportFixture.h"

#include <ostream>

// Texts read as texts in the failure messages.
inline void PrintTo(const QString& AText, std::ostream* AOut) { *AOut << '"' << AText.toStdString() << '"'; }

namespace treatments {

namespace fd = formdriver;
using moduletest::Reply;

inline constexpr const char* kLibrary = "MEDICALTREATMENTS.BPL";

inline const QStringList kListaCols{"TratamId:I", "NumeroNit:S20", "NombreBen",  "NombreReg",  "TipoTrtId:I",
                                    "FechaIni:D", "FechaFin:D",    "FechaMod:D", "NombreUsr",  "NombreFin",
                                    "CodigoSede", "NombreSede",    "CodigoFdo",  "NombreFdo",  "NombreEstd",
                                    "Estado:S2"};

// A treatment of ANA ROJAS begun on 01/03/2024 and last changed on 28/03/2024; the server
// sends an end date and a finishing professional whatever its state.
inline QVariantList fila(int id, const char* estado = "AC", int tipo = 1)
{
    return {id,          "123",       "ANA ROJAS",  "CONTRIBUTIVO", tipo,          naive::dateTime(2024, 3, 1),
            naive::dateTime(2024, 3, 20), naive::dateTime(2024, 3, 28, 16, 5), "DRA. LUZ MORA", "DR. PAEZ",
            "S01",       "NORTE",     "EPS01",      "SALUD TOTAL",  "ESTADO " + QString::fromLatin1(estado), estado};
}

inline QByteArray lista(const QList<QVariantList>& filas) { return Reply().table("result", kListaCols, filas).json(); }

class TreatmentsFixture : public moduletest::ReportFixture {
protected:
    TreatmentsFixture() : ReportFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override
    {
        ReportFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,CON=S,DSG=S"));
        reply("THospital.getRegimenes",
              Reply().table("result", {"Regimen:S2", "NombreReg"}, {{"C", "CONTRIBUTIVO"}, {"S", "SUBSIDIADO"}, {"E", "ESPECIAL"}})
                  .json());
    }

    TfrmBase* openList(const QList<QVariantList>& filas = {fila(9)})
    {
        reply("THospital.getTratamientos", lista(filas));
        return open(QStringLiteral("TfrmMedicalTreatmentsView"));
    }
    static GridView* grid(TfrmBase* f, const char* name = "tvDatos") { return fd::find<GridView>(f, QLatin1String(name)); }
    static TClientDataSet* datos(TfrmBase* f, const char* name = "tvDatos") { return grid(f, name)->DataSet(); }
    static bool enabled(TfrmBase* f, const char* name)
    {
        Action* a = action(f, QLatin1String(name));
        a->update();
        return a->isEnabled();
    }
    // Erases a code box after a run posted it, as the user does (the erasing is an edit),
    // and leaves it: the refusal shown, "" when none.
    static QString eraseAndLeave(QObject* f, const QString& box)
    {
        DataEditor* ed = DataEditor::of(fd::find<QWidget>(f, box));
        ed->setEditValue(QString());
        ed->setEditModified(true);
        QString error;
        return ed->validateEdit(&error) ? QString() : error;
    }
    // Focuses the row of that treatment.
    static void at(TfrmBase* list, int id)
    {
        TClientDataSet* rows = datos(list);
        for (int i = 0; i < rows->RecordCount(); ++i) {
            focusCell(grid(list), i);
            if (rows->FieldByName("TratamId")->AsInteger() == id)
                return;
        }
        ADD_FAILURE() << "no row " << id;
    }

    ManualClock clock{naive::dateTime(2024, 3, 31, 9, 40)};
    ScopedClock scopedClock{clock};
};

} // namespace treatments
