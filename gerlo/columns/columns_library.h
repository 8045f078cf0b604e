#pragma once
// The interface tables and classes of the column object and the six
// column-properties objects, as the control's type library lists them and
// its DllRegisterServer registers them ("Gerlo.XColumn", ...).

#include <vector>

#include "platform/com/class_entry.h"
#include "platform/com/coclass_info.h"
#include "platform/com/interface_table.h"

namespace tavlo::gerlo {

const com::InterfaceTable& x_column_table();
const com::InterfaceTable& x_check_column_properties_table();
const com::InterfaceTable& x_text_column_properties_table();
const com::InterfaceTable& x_hyperlink_column_properties_table();
const com::InterfaceTable& x_date_column_properties_table();
const com::InterfaceTable& x_mask_column_properties_table();
const com::InterfaceTable& x_currency_column_properties_table();

const com::CoclassInfo& x_column_class();
const com::CoclassInfo& x_check_column_properties_class();
const com::CoclassInfo& x_text_column_properties_class();
const com::CoclassInfo& x_hyperlink_column_properties_class();
const com::CoclassInfo& x_date_column_properties_class();
const com::CoclassInfo& x_mask_column_properties_class();
const com::CoclassInfo& x_currency_column_properties_class();

// All seven, in the same order: the column object first.
std::vector<const com::InterfaceTable*> column_tables();
std::vector<const com::CoclassInfo*> column_classes();
// Each class creatable through its factory (many instances, apartment
// threaded), the currency class too.
std::vector<com::ClassEntry> column_class_entries();

} // namespace tavlo::gerlo
