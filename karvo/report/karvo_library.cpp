/*
 * Builds the type library and the server module once each, as function-local statics. First use
 * initializes them, and later calls return the same objects.
 */
#include "karvo/report/karvo_library.h"

#include "karvo/datasets/t_user_data_set.h"
#include "karvo/datasets/user_data_set_table.h"
#include "karvo/report/report_table.h"
#include "karvo/report/t_report.h"

namespace tavlo::karvo {

const com::TypeLibrary& karvo_type_library()
{
    static const com::TypeLibrary library { "XQuarnRPT", LIBID_XQuarnRPT, 1, 0, "QuarnRPT Library",
        { &report_table(), &user_data_set_table() }, { &report_class(), &user_data_set_class() } };
    return library;
}

com::ServerModule& karvo_server_module()
{
    // Each class entry pairs a coclass with the factory that creates its implementation. The
    // module takes the type library, so the library is built first.
    static com::ServerModule module(karvo_type_library(),
        {
            com::ClassEntry { .coclass = &report_class(), .create = &com::create_instance<TReport> },
            com::ClassEntry {
                .coclass = &user_data_set_class(), .create = &com::create_instance<TUserDataSet> },
        });
    return module;
}

} // namespace tavlo::karvo
