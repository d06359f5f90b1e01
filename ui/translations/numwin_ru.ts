<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>TRefusal</name>
    <message>
        <source>Not inserted: the text would be longer than %1 characters.</source>
        <translation>Не вставлено: текст стал бы длиннее %1 символов.</translation>
    </message>
    <message>
        <source>Not inserted: a field holds one line.</source>
        <translation>Не вставлено: поле вмещает одну строку.</translation>
    </message>
    <message>
        <source>Not inserted: a line would be longer than %1 characters.</source>
        <translation>Не вставлено: строка стала бы длиннее %1 символов.</translation>
    </message>
    <message>
        <source>Undone: a line would be longer than %1 characters.</source>
        <translation>Отменено: строка стала бы длиннее %1 символов.</translation>
    </message>
</context>
</TS>
