#pragma once
// The user dataset automation object ("XQuarnRPT.UserDataSet"). A report
// object's CreateUserDataSet makes one bound to an entry of its user dataset
// list; the host fills it and the report prints it.
//
// The object holds only weak links: it never keeps the report object's data
// alive. Once the report object is gone, members that read or change records
// fail with a clear error. An object a host creates on its own (not through
// CreateUserDataSet) belongs to no report: it counts no records and no
// fields, reads empty values, ignores AddValues, and refuses the members
// that would store records.

#include <memory>

#include "karvo/datasets/i_user_data_set.h"
#include "karvo/datasets/user_data_set_table.h"
#include "platform/com/dispatch_impl.h"
#include "platform/com/object.h"
#include "platform/com/provide_class_info_impl.h"
#include "platform/com/support_error_info_impl.h"

namespace tavlo::karvo {

class UserDataSetEntry;
class UserDataSetList;

class TUserDataSet final : public com::Object<com::DispatchImpl<IUserDataSet, &user_data_set_table>,
                               com::SupportErrorInfoImpl, com::ProvideClassInfoImpl<&user_data_set_class>> {
public:
    TUserDataSet() = default;

    void bind(std::weak_ptr<UserDataSetList> list, std::weak_ptr<UserDataSetEntry> entry);

    HRESULT STDMETHODCALLTYPE Clear() override;
    HRESULT STDMETHODCALLTYPE RecordCount(LONG* result) override;
    HRESULT STDMETHODCALLTYPE GetValues(ULONG record_index, VARIANT* result) override;
    HRESULT STDMETHODCALLTYPE SetValue(ULONG record_index, ULONG field_index, VARIANT value) override;
    HRESULT STDMETHODCALLTYPE GetValue(ULONG record_index, ULONG field_index, VARIANT* result) override;
    HRESULT STDMETHODCALLTYPE AddDataSetData() override;
    HRESULT STDMETHODCALLTYPE get_FieldCount(LONG* value) override;
    HRESULT STDMETHODCALLTYPE AddRecords(BSTR records) override;

    // Late-bound: appends one record of the values, in the order written.
    HRESULT AddValues(DISPPARAMS* params, VARIANT* result);

protected:
    ~TUserDataSet() override;

private:
    // The entry; null for an object that belongs to no report. Throws when
    // the report object has been released.
    std::shared_ptr<UserDataSetEntry> entry() const;
    // As entry(), but an unbound object fails too, naming the member.
    std::shared_ptr<UserDataSetEntry> bound_entry(const char* member) const;

    bool m_bound = false;
    std::weak_ptr<UserDataSetList> m_list;
    std::weak_ptr<UserDataSetEntry> m_entry;
};

} // namespace tavlo::karvo
