/// A collection of one row, which its file holds under "dataGroups" as other files hold their rows.
#pragma once

#include <boost/describe/class.hpp>

namespace duskhold {

template <class Row>
struct SingleRowCollection {
    Row dataGroups;

    BOOST_DESCRIBE_CLASS(SingleRowCollection, (), (dataGroups), (), ())
};

} // namespace duskhold
