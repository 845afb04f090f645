"""The Python expressions and loops with which one source stands for many sprites or templates."""

import functools
import math
import re

EXPRESSION = re.compile(r"(?<!\$)\{([^{}]+)\}")
FUNCTIONS = {
    "__builtins__": {function.__name__: function for function in (abs, enumerate, int, len, max, min, range, zip)},
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
}


@functools.cache
def compiled(expression):
    return compile(expression.strip(), expression, "eval")


def evaluate(expression, scope):
    return eval(compiled(expression), scope)


def substitute(text, scope):
    """The text with every {expression} worked out."""

    def value_of(match):
        value = evaluate(match[1], scope)
        return f"{round(value, 3):g}" if isinstance(value, float) else str(value)

    return EXPRESSION.sub(value_of, text) if text else text


def repeat(loop, scope):
    """One scope for each round of a loop such as "x, y in (1, 2), (3, 4)"."""
    names, _, values = loop.partition(" in ")
    names = names.replace(",", " ").split()
    return [scope | dict(zip(names, value if len(names) > 1 else [value])) for value in evaluate(values, scope)]
