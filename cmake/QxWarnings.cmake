# The warnings every target of this project is built with; -Werror on top when QX_WERROR is set.
# Each CMakeLists applies them to its own targets, so nothing built from elsewhere inherits them.
function(qx_target_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(QX_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
