/// Finds the links of a group that nothing has connected, for the check at start-up. The group describes its links
/// with `BOOST_DESCRIBE_STRUCT`, and every link it has must be in that list, which the size check makes sure of.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

namespace duskhold {

template <class Links>
void CollectUnconnected(const Links& links, std::string_view group, std::vector<std::string>& unconnected) {
    using Members = boost::describe::describe_members<Links, boost::describe::mod_public>;
    // Every link is a std::function and nothing else, so a link left out of the description shows in the size.
    static_assert(sizeof(Links) == boost::mp11::mp_size<Members>::value * sizeof(std::function<void()>),
                  "a link is missing from its group's BOOST_DESCRIBE_STRUCT");
    boost::mp11::mp_for_each<Members>([&](auto member) {
        if (!(links.*member.pointer))
            unconnected.push_back(std::string(group) + "." + member.name);
    });
}

} // namespace duskhold
