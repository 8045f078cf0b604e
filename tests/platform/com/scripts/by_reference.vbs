' By-reference arguments written back. VBScript passes a variable by
' reference, which JScript cannot, so this script runs under Windows Script
' Host (Wine's cscript) only. It prints "passed" only after its last check.
' expect-stdout: passed
Option Explicit

Sub Check(condition, what)
    If Not condition Then
        WScript.Echo "FAILED: " & what
        WScript.Quit 1
    End If
End Sub

Dim test, number, text
Set test = CreateObject("Tavlo.TestObject")
number = 21
text = "ab"
test.Twice number, text
Check number = 42, "a by-reference integer is written back: " & number
Check text = "abab", "a by-reference text is written back: " & text
' In parentheses an argument goes by value: only the text changes.
test.Twice (number), text
Check number = 42 And text = "abababab", "an argument in parentheses stays: " & number & " " & text
' Literals go by value too; the object works on copies.
test.Twice 5, "x"
' A variable holding an array is passed by reference as well.
Dim values
values = Array(1, "b", 3)
Check test.Join(values, "-") = "1-b-3", "an array the script made"
' The type name comes from the object's type information.
Check TypeName(test) = "ITestObject", "the type name: " & TypeName(test)
WScript.Echo "passed"
