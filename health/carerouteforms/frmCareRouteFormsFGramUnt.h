#pragma once
// The genogram ("FamilioGrama"): people as symbols by sex (a man a square with a blue
// outline, a woman a circle with a fuchsia one, black once deceased) joined by
// relationship lines whose colour, width and style tell the relationship's quality and
// whose label tells the legal bond, the fraternal relation or an abortion. Docked as a
// page of a care-route record and driven by the page protocol; its content travels as
// the text "FamilioGrama". Each person and line keeps the lines its dialog returned
// (TfrmCareRouteFormsFmPs, TfrmCareRouteFormsFrlc) as its properties.
#include "health/carerouteforms/common/MapEditorForm.h"

class QToolButton;

class TfrmCareRouteFormsFGram : public MapEditorForm {
    Q_OBJECT
public:
    explicit TfrmCareRouteFormsFGram(QObject* AOwner);
    ~TfrmCareRouteFormsFGram() override;

    Action* acMasculino = nullptr;
    Action* acFemenino = nullptr;
    Action* acRelacion = nullptr;
    Action* acPropiedades = nullptr;
    Action* acEliminar = nullptr;
    QToolButton* btNuevo = nullptr;

    // Insertions: the next click on the map places the person; a relationship takes a
    // click on each of its two people.
    void insertPerson(bool AMale);
    void acRelacionExecute();
    // A person or a line, as placed by those clicks.
    void addPerson(bool AMale, const QPointF& AAt);
    void addRelation(int AFrom, int ATo);
    void acPropiedadesExecute();
    bool acPropiedadesEnabled() const;
    // The dialog's "Params" onto the element selected when it opened, while it still is.
    void PropiedadesObjeto(int AShapeId, int ALineId, const QString& AParams);

    static const QColor kMale;
    static const QColor kFemale;

protected:
    diagram::Diagram initialMap() const override { return {}; }

private:
    void placeRelationEnd(const QPointF& AAt, int AFrom);
};

// "Persona": a person's name and, for a deceased one, the date of death.
class TfrmCareRouteFormsFmPs : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmCareRouteFormsFmPs(QObject* AOwner);
    ~TfrmCareRouteFormsFmPs() override;
    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();
    void fallecimientoPClick();

    class TextEdit* nombreP = nullptr;
    class CheckBox* fallecimientoP = nullptr;
    class DateEdit* añoFallecimientoP = nullptr;
    class QLabel* lbAno = nullptr;
};

// "Persona" of a relationship: kinship, quality, legal bond with its date, the fraternal
// relation or an abortion.
class TfrmCareRouteFormsFrlc : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmCareRouteFormsFrlc(QObject* AOwner);
    ~TfrmCareRouteFormsFrlc() override;
    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();
    // The sections and dates shown for the answers given.
    void updateSections();

    class TCheckGroup* parentescoR = nullptr;
    class ImageComboBox* Relacion1 = nullptr;
    class ImageComboBox* RelacionLeal = nullptr;
    class DateEdit* AñoRel = nullptr;
    class QLabel* lbAnoRel = nullptr;
    class TCheckGroup* rfaternalR = nullptr;
    class TCheckGroup* abortoR = nullptr;
    class QWidget* gbMatrimonio = nullptr;
    class QWidget* gbHijos = nullptr;
};
