/*
 * Describes the IUserDataSet dual dispatch interface for late binding. Each method and the
 * FieldCount getter is bound to a dispatch id and its argument names. The UserDataSet class
 * description is built over that table, and both are built once on first call and then shared.
 */
#include "karvo/datasets/user_data_set_table.h"

#include "karvo/datasets/t_user_data_set.h"
#include "platform/com/table_builder.h"

namespace tavlo::karvo {

using namespace tavlo::com;

const InterfaceTable& user_data_set_table()
{
    // Entries are listed out of dispatch-id order because every id is given explicitly. AddValues
    // is a variadic entry bound to TUserDataSet rather than to the interface, and its name is
    // looked up case-sensitively.
    static const InterfaceTable table("IUserDataSet", IID_IUserDataSet,
        "Dispatch interface for UserDataSet Object", InterfaceKind::Dual,
        {
            method<&IUserDataSet::Clear>(201, "Clear"),
            method<&IUserDataSet::RecordCount>(203, "RecordCount"),
            method<&IUserDataSet::GetValues>(205, "GetValues", { arg("ARecordIndex") }),
            method<&IUserDataSet::SetValue>(
                206, "SetValue", { arg("ARecordIndex"), arg("AFieldIndex"), arg("AValue") }),
            method<&IUserDataSet::GetValue>(207, "GetValue", { arg("ARecordInex"), arg("AFieldIndex") }),
            method<&IUserDataSet::AddDataSetData>(211, "AddDataSetData"),
            prop_get<&IUserDataSet::get_FieldCount>(204, "FieldCount"),
            method<&IUserDataSet::AddRecords>(202, "AddRecords", { arg("ARecords") }),
            variadic<&TUserDataSet::AddValues>(add_values_id, "AddValues").case_sensitive(),
        });
    return table;
}

const CoclassInfo& user_data_set_class()
{
    static const CoclassInfo coclass(
        "UserDataSet", CLSID_UserDataSet, "UserDataSet Object", user_data_set_table());
    return coclass;
}

} // namespace tavlo::karvo
