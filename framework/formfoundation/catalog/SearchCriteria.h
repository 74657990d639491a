#pragma once
// What a search dialog hands its list: one result line per criterion, in the table's
// order ("FECHAINI=09/05/2024", "ENTIDADID=3"), read from the dialog's boxes by kind.
// A criterion is sent always, or only when its box holds something; which boxes a
// dialog has and what each is called stay the dialog's.
//
//   putSearchCriteria(*this, {{"FECHAINI", edFechaIni, SearchCriterion::Date},
//                             {"ENTIDADID", dbEntidadId, SearchCriterion::Code, SearchCriterion::Always},
//                             {"REGISTROS", edRegistros, SearchCriterion::Number}});
#include <QString>

#include <initializer_list>

class QWidget;
class TfrmBase;

struct SearchCriterion {
    enum Kind {
        Date,          // a DateEdit as "dd/mm/yyyy"; held when not empty and after day zero
        Number,        // a SpinEdit's, LargeIntSpinEdit's or CalcEdit's value (rounded); held when above 0
        Text,          // the text of a box, trimmed (a spin box's as shown); held when not empty
        Code,          // the id a LookupComboBox's code found (its Tag); held when the box shows a code
        Choice,        // an ImageComboBox's chosen value; held when an item with a value is chosen
        ChoiceOrAll,   // the same, its first item meaning "all": never its value
    };
    enum Send { WhenHeld, Always };

    const char* name;   // the result's name, as the list's criteria read it
    QWidget* box;
    Kind kind;
    Send send = WhenHeld;
};

// The criterion's value as the dialog sends it ("" when the box holds nothing: an empty
// date, the first item of a ChoiceOrAll). Throws when the box is not of its kind's class.
QString searchCriterionValue(const SearchCriterion& ACriterion);
// Whether the box holds a value of its kind.
bool searchCriterionHeld(const SearchCriterion& ACriterion);
// Replaces the dialog's results with the criteria, in order: each one sent Always, or
// held.
void putSearchCriteria(TfrmBase& ADialog, std::initializer_list<SearchCriterion> ACriteria);
